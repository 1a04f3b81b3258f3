#pragma once
// Renders every song to <name>.wav: 32 kHz stereo loops, loudness-matched a few dB under the shot.
#include <filesystem>

namespace assetgen::audio::music {

inline constexpr float kUnderTheShotDb = 6.0f;

void writeTracks(const std::filesystem::path& dir);

} // namespace assetgen::audio::music
