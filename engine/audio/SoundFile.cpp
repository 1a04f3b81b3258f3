/*
 * Reads a sound file into memory and decides from its leading bytes which check it gets. A WAV is
 * parsed chunk by chunk and rebuilt with a plain 44-byte header, an Ogg file goes to
 * checkOggVorbis, and an MP3 is recognised by its start alone. Reasons travel back as short
 * strings, where empty means accepted, and read turns that into its bool. When read returns false
 * the buffer may still hold the refused file, so callers must look at the result first.
 */
#include "engine/audio/SoundFile.h"

#include "engine/audio/OggPages.h"

#include <cstring>
#include <fstream>

namespace engine::soundfile {

namespace {

constexpr unsigned kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr unsigned kMaxSeconds = 30 * 60; // an effect is decoded whole: keep that bounded
// The tail of the extensible format's sub-format GUID, after its two-byte format code.
constexpr uint8_t kGuidTail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71};

uint16_t le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff), put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A chunk's tag fit for a one-line message.
std::string tagName(const uint8_t* tag) {
    std::string name;
    for (int i = 0; i < 4; ++i)
        name += tag[i] >= 0x20 && tag[i] < 0x7f ? char(tag[i]) : '?';
    return name;
}

// For an extensible file checkFormat replaces `tag` with the sub-format code, so later code sees
// only PCM or float.
struct WavFormat {
    unsigned tag = 0, channels = 0, rate = 0, blockAlign = 0, bits = 0;
};

std::string checkFormat(const uint8_t* p, uint32_t size, WavFormat& f) {
    if (size < 16) return "fmt chunk too short";
    f = {le16(p), le16(p + 2), le32(p + 4), le16(p + 12), le16(p + 14)};
    if (f.tag == kExtensible) {
        // The 40 bytes are 16 of basic fields, 2 for the extension's size and 22 of extension; the
        // reads up to offset 39 below depend on this test.
        if (size < 40 || le16(p + 16) < 22) return "extensible fmt chunk too short";
        if (le16(p + 18) > f.bits) return "more valid bits than bits per sample";
        if (std::memcmp(p + 26, kGuidTail, sizeof kGuidTail) != 0) return "unknown sample format";
        f.tag = le16(p + 24);
    }
    if (f.channels < 1 || f.channels > kMaxChannels) return std::to_string(f.channels) + " channels";
    if (f.rate < kMinRate || f.rate > kMaxRate) return "a rate of " + std::to_string(f.rate) + " Hz";
    const bool pcm = f.tag == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    if (!pcm && !(f.tag == kFloat && f.bits == 32))
        return "unsupported encoding " + std::to_string(f.tag) + " with " + std::to_string(f.bits) + " bits";
    // Stereo at 16 bits needs 2 * 16 / 8 = 4. An accepted format thus has a nonzero block align,
    // which normaliseWav divides by.
    if (f.blockAlign != f.channels * f.bits / 8) return "block align " + std::to_string(f.blockAlign);
    return {};
}

// Walks the chunks and rewrites the file as just its checked format and its whole sample frames, so the
// decoders never parse a chunk we did not check (lists, loops, cues, a second fmt).
std::string normaliseWav(std::vector<uint8_t>& bytes) {
    const uint8_t* d = bytes.data();
    const size_t n = bytes.size();
    WavFormat f;
    bool haveFmt = false;
    size_t dataAt = 0, dataSize = 0;
    // Starts after the 12-byte RIFF header, which the caller has checked is there. A chunk body
    // cannot start before byte 20, so a dataAt of 0 can stand for "not found yet", and the walk
    // stops at the first data chunk.
    for (size_t at = 12; n - at >= 8 && !dataAt;) {
        const uint8_t* tag = d + at;
        const uint32_t size = le32(d + at + 4);
        at += 8;
        // Compared with the bytes left rather than by adding to `at`, so a huge size cannot wrap
        // around.
        if (size > n - at) return tagName(tag) + " chunk runs past the end of the file";
        if (std::memcmp(tag, "fmt ", 4) == 0) {
            if (haveFmt) return "two fmt chunks";
            if (std::string why = checkFormat(d + at, size, f); !why.empty()) return why;
            haveFmt = true;
        } else if (std::memcmp(tag, "data", 4) == 0) {
            if (!haveFmt) return "samples before their format";
            dataAt = at, dataSize = size;
        }
        // Chunks are padded to an even length: one of 5 bytes advances by 6. If the last pad byte
        // is absent, `at` lands one past the end, and the break keeps n - at in the loop test from
        // wrapping.
        at += size + (size & 1);
        if (at > n) break;
    }
    if (!haveFmt) return "no fmt chunk";
    if (!dataAt) return "no data chunk";
    // A partial frame at the end is dropped: 10 bytes at 4 per frame give 2 frames and a payload
    // of 8.
    const size_t frames = dataSize / f.blockAlign;
    if (frames == 0) return "no samples";
    // Whole seconds are compared, so a sound of 1800.5 seconds still passes and one of 1801 does
    // not.
    if (frames / f.rate > kMaxSeconds) return "longer than " + std::to_string(kMaxSeconds / 60) + " minutes";

    const uint32_t payload = uint32_t(frames * f.blockAlign);
    std::vector<uint8_t> out;
    out.reserve(44 + payload);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of fmt chunk, 8 of data header,
    // then the payload.
    putTag(out, "RIFF"), put32(out, 36 + payload), putTag(out, "WAVE");
    putTag(out, "fmt "), put32(out, 16), put16(out, f.tag), put16(out, f.channels), put32(out, f.rate);
    put32(out, f.rate * f.blockAlign), put16(out, f.blockAlign), put16(out, f.bits);
    putTag(out, "data"), put32(out, payload);
    out.insert(out.end(), d + dataAt, d + dataAt + payload);
    // Swapped last because `d` points into the old buffer, which the copy above still reads.
    bytes.swap(out);
    return {};
}

bool isMp3(const uint8_t* d, size_t n) {
    // Either an ID3 tag or the eleven set bits that begin an MPEG audio frame; the frames
    // themselves are not examined.
    return (n >= 3 && std::memcmp(d, "ID3", 3) == 0) || (n >= 2 && d[0] == 0xFF && (d[1] & 0xE0) == 0xE0);
}

} // namespace

std::string normalise(std::vector<uint8_t>& bytes) {
    const uint8_t* d = bytes.data();
    const size_t n = bytes.size();
    if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0)
        return normaliseWav(bytes);
    if (n >= 4 && std::memcmp(d, "OggS", 4) == 0) return checkOggVorbis(d, n);
    if (isMp3(d, n)) return {};
    return "not a WAV, Ogg Vorbis or MP3 file";
}

bool read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    // Opened at the end, so tellg gives the size and an oversized file is refused before memory is
    // set aside for it.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open";
        return false;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || size_t(size) > kMaxFileSize) {
        error = size < 0 ? "cannot read" : "larger than " + std::to_string(kMaxFileSize >> 20) + " MB";
        return false;
    }
    bytes.resize(size_t(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read";
        return false;
    }
    error = normalise(bytes);
    return error.empty();
}

} // namespace engine::soundfile
