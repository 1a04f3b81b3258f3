#include "audio/Audio.h"

#include "audio/effects/EffectTable.h"

namespace assetgen::audio {

void writeSounds(const std::filesystem::path& soundsDir) { fx::writeEffects(soundsDir); }
void writeMusic(const std::filesystem::path&) {}

} // namespace assetgen::audio
