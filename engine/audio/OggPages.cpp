/*
 * Walks an Ogg file page by page from its first byte and returns the first reason to refuse it, or
 * an empty string once the walk ends exactly at the last byte. A page's header, segment table and
 * body must lie inside the buffer before its checksum is computed. A page flagged as the start of
 * a stream must also open with a Vorbis identification header, so a later stream in the same file
 * is held to the same limits as the first.
 */
#include "engine/audio/OggPages.h"

#include "engine/audio/SoundFile.h"

#include <array>
#include <cstring>

namespace engine::soundfile {

namespace {

constexpr size_t kPageHeader = 27, kVorbisIdHeader = 30;
constexpr uint8_t kFirstPage = 0x02;

// libogg's checksum: CRC-32, polynomial 0x04c11db7, most significant bit first, no reflection.
uint32_t pageCrc(const uint8_t* page, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int b = 0; b < 8; ++b)
                r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = i >= 22 && i < 26 ? 0 : page[i]; // the checksum field counts as zero
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::string checkVorbisId(const uint8_t* body, size_t size) {
    // The size test runs first, so the fixed offsets read below, up to body[15], stay inside the
    // page.
    if (size < kVorbisIdHeader || body[0] != 1 || std::memcmp(body + 1, "vorbis", 6) != 0)
        return "an Ogg stream that is not Vorbis";
    if (le32(body + 7) != 0) return "an unknown Vorbis version";
    const unsigned channels = body[11], rate = le32(body + 12);
    if (channels < 1 || channels > kMaxChannels) return std::to_string(channels) + " channels";
    if (rate < kMinRate || rate > kMaxRate) return "a rate of " + std::to_string(rate) + " Hz";
    return {};
}

} // namespace

std::string checkOggVorbis(const uint8_t* d, size_t n) {
    size_t at = 0, pages = 0;
    while (at < n) {
        const uint8_t* page = d + at;
        if (n - at < kPageHeader || std::memcmp(page, "OggS", 4) != 0 || page[4] != 0)
            return "a broken Ogg page at byte " + std::to_string(at);
        const size_t segments = page[26];
        if (n - at < kPageHeader + segments) return "cut inside an Ogg page";
        // The segment table holds one length byte per segment and the body is their sum: lengths
        // 255, 255 and 10 make a 520-byte body and a page of 27 + 3 + 520 = 550 bytes.
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += page[kPageHeader + i];
        const size_t size = kPageHeader + segments + body;
        if (n - at < size) return "cut inside an Ogg page";
        if (pageCrc(page, size) != le32(page + 22)) return "a bad Ogg checksum at byte " + std::to_string(at);
        if (page[5] & kFirstPage) {
            const std::string why = checkVorbisId(page + kPageHeader + segments, body);
            if (!why.empty()) return why;
        } else if (pages == 0) {
            return "an Ogg file that does not start a stream";
        }
        // A page is at least 27 bytes long, so the walk advances on each turn and ends.
        at += size;
        ++pages;
    }
    return pages ? std::string() : "an empty Ogg file";
}

} // namespace engine::soundfile
