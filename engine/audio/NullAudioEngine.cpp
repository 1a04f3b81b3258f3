#include "engine/audio/AudioEngine.h"

namespace engine {

void NullAudioEngine::preloadEffect(const std::string& path) {
    calls.push_back({"preloadEffect", path});
    ++preloaded[path];
}

unsigned NullAudioEngine::playEffect(const std::string& path, bool loop) {
    calls.push_back({"playEffect", path, loop});
    ++played[path];
    if (nextId == 0) nextId = 1; // 0 means "nothing plays"
    return nextId++;
}

void NullAudioEngine::stopEffect(unsigned) {
    calls.push_back({"stopEffect", {}});
}

void NullAudioEngine::pauseAllEffects() {
    calls.push_back({"pauseAllEffects", {}});
}

void NullAudioEngine::resumeAllEffects() {
    calls.push_back({"resumeAllEffects", {}});
}

void NullAudioEngine::stopAllEffects() {
    calls.push_back({"stopAllEffects", {}});
}

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    calls.push_back({"playBackgroundMusic", path, loop});
    musicHistory.push_back(path);
    musicPath = path;
    musicPlaying = true;
    musicPaused = false;
}

void NullAudioEngine::stopBackgroundMusic(bool releaseData) {
    calls.push_back({"stopBackgroundMusic", {}, releaseData});
    musicPath.clear();
    musicPlaying = false;
    musicPaused = false;
}

void NullAudioEngine::pauseBackgroundMusic() {
    calls.push_back({"pauseBackgroundMusic", {}});
    if (musicPlaying) musicPaused = true;
}

void NullAudioEngine::resumeBackgroundMusic() {
    calls.push_back({"resumeBackgroundMusic", {}});
    musicPaused = false;
}

void NullAudioEngine::setBackgroundMusicVolume(float v) {
    calls.push_back({"setBackgroundMusicVolume", {}});
    volume = v < 0 ? 0 : v > 1 ? 1 : v;
}

void NullAudioEngine::clearRecord() {
    calls.clear();
    preloaded.clear();
    played.clear();
    musicHistory.clear();
}

} // namespace engine
