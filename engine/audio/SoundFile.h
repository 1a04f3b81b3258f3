#pragma once
// Sound files are checked before they reach SDL_mixer: its decoders trust the header (0 channels divides
// by zero, a 3 Hz rate makes the resampler ask for gigabytes, a chunk size past the end is allocated as
// it is). Only what the engine plays gets through: RIFF WAVE with PCM or float samples, Ogg Vorbis, MP3.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::soundfile {

constexpr unsigned kMinRate = 4000, kMaxRate = 384000, kMaxChannels = 8;
constexpr size_t kMaxFileSize = size_t(256) << 20;

// Empty when the bytes may be decoded, otherwise why not (a short phrase). A WAV is rewritten to its
// format and sample frames alone; other kinds are left as they are.
std::string normalise(std::vector<uint8_t>& bytes);
// Reads the whole file and normalises it; `error` says why it cannot be played.
bool read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

} // namespace engine::soundfile
