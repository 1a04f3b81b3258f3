#pragma once
// Sound effects and music, synthesised into 16-bit PCM WAV files.
#include <filesystem>

namespace assetgen::audio {

void writeSounds(const std::filesystem::path& soundsDir); // <name>.wav for every effect
void writeMusic(const std::filesystem::path& musicDir);   // music_menu.wav, music_game1..10.wav

} // namespace assetgen::audio
