/*
 * Passes each request on to the effects or music writer, which receives the target directory
 * unchanged.
 */
#include "audio/Audio.h"

#include "audio/effects/EffectTable.h"
#include "audio/music/MusicWriter.h"

namespace assetgen::audio {

void writeSounds(const std::filesystem::path& soundsDir) {
    fx::writeEffects(soundsDir);
}
void writeMusic(const std::filesystem::path& musicDir) {
    music::writeTracks(musicDir);
}

} // namespace assetgen::audio
