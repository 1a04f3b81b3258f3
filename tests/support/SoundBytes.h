#pragma once
// Sound files taken apart for tests of bad ones: the generated WAVs have the plain 44-byte header, so
// fields sit at fixed offsets; chunks can be spliced in; an edited Ogg page gets its checksum back.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace soundbytes {

// Offsets in a plain WAV header.
constexpr size_t kChannels = 22, kRate = 24, kBlockAlign = 32, kBits = 34, kDataSize = 40, kSamples = 44;
// Offsets in the first page of an Ogg Vorbis file with one segment in it.
constexpr size_t kOggChannels = 39, kOggRate = 40;

inline std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void put16(std::string& s, size_t at, uint32_t v) {
    s[at] = char(v), s[at + 1] = char(v >> 8);
}
inline void put32(std::string& s, size_t at, uint32_t v) {
    put16(s, at, v & 0xffff), put16(s, at + 2, v >> 16);
}
inline uint32_t get32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(s[at + size_t(i)]);
    return v;
}

inline std::string chunk(const std::string& tag, const std::string& body, int64_t sizeField = -1) {
    std::string out = tag + std::string(4, '\0') + body;
    put32(out, 4, sizeField < 0 ? uint32_t(body.size()) : uint32_t(sizeField));
    if (body.size() % 2) out += '\0';
    return out;
}

// `wav` with `extra` inserted at byte `at` and the RIFF size kept right.
inline std::string splice(std::string wav, size_t at, const std::string& extra) {
    wav.insert(at, extra);
    put32(wav, 4, uint32_t(wav.size() - 8));
    return wav;
}

// Recomputes the checksum of the Ogg page at `at` (CRC-32, polynomial 0x04c11db7, not reflected).
inline void fixOggChecksum(std::string& ogg, size_t at) {
    const size_t segments = uint8_t(ogg[at + 26]);
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i)
        size += uint8_t(ogg[at + 27 + i]);
    put32(ogg, at + 22, 0);
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= uint32_t(uint8_t(ogg[at + i])) << 24;
        for (int b = 0; b < 8; ++b)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    put32(ogg, at + 22, crc);
}

} // namespace soundbytes
