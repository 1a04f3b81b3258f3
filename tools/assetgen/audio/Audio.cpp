#include "audio/Audio.h"

namespace assetgen::audio {

void writeSounds(const std::filesystem::path&) {}
void writeMusic(const std::filesystem::path&) {}

} // namespace assetgen::audio
