#pragma once
// 16-bit PCM WAV (RIFF, little-endian), one or two channels.
#include "audio/dsp/Signal.h"

#include <filesystem>

namespace assetgen::audio {

void writeWav(const std::filesystem::path& file, const Mono& samples, int sampleRate);
void writeWav(const std::filesystem::path& file, const Stereo& samples, int sampleRate);

} // namespace assetgen::audio
