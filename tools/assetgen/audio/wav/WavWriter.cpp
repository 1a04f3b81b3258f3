/*
 * Assembles a whole WAV file in memory, header first and then the samples, and writes it to disk
 * in one go. Both public overloads pass raw channel pointers to one shared routine, where a null
 * right channel means mono.
 */
#include "audio/wav/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace assetgen::audio {

namespace {

void put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

// Clamping first keeps the cast in range: 1.5 becomes 32767 and -1.0 becomes -32767.
int16_t toPcm(float v) {
    const float s = std::round(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    return int16_t(s);
}

std::string header(uint32_t frames, int channels, int rate) {
    const uint32_t blockAlign = uint32_t(channels) * 2;
    const uint32_t dataBytes = frames * blockAlign;
    std::string h;
    h += "RIFF";
    // Counts the bytes after this field: 1000 stereo frames hold 4000 data bytes, so 4036 goes
    // here.
    put32(h, 36 + dataBytes);
    h += "WAVEfmt ";
    put32(h, 16);
    put16(h, 1); // PCM
    put16(h, uint16_t(channels));
    put32(h, uint32_t(rate));
    put32(h, uint32_t(rate) * blockAlign);
    put16(h, uint16_t(blockAlign));
    put16(h, 16);
    h += "data";
    put32(h, dataBytes);
    return h;
}

void write(const std::filesystem::path& file, const float* l, const float* r, std::size_t frames, int rate) {
    const int channels = r ? 2 : 1;
    std::string bytes = header(uint32_t(frames), channels, rate);
    bytes.reserve(bytes.size() + frames * std::size_t(channels) * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        put16(bytes, uint16_t(toPcm(l[i])));
        // Stereo samples interleave, left before right, as the format wants.
        if (r) put16(bytes, uint16_t(toPcm(r[i])));
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // A failed open is caught here too, as the stream stays in its failed state.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void writeWav(const std::filesystem::path& file, const Mono& samples, int sampleRate) {
    write(file, samples.data(), nullptr, samples.size(), sampleRate);
}

void writeWav(const std::filesystem::path& file, const Stereo& samples, int sampleRate) {
    write(file, samples.l.data(), samples.r.data(), samples.frames(), sampleRate);
}

} // namespace assetgen::audio
