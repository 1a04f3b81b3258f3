/*
 * Stands in for a player by keeping only state and records. Each request goes into a ring of
 * recent calls, while effect counts and music history grow separately and the music flags follow
 * play, pause, resume and stop.
 */
#include "engine/audio/AudioEngine.h"

namespace engine {

void NullAudioEngine::record(const char* verb, const std::string& path, bool flag) {
    Call& slot = calls[nextCall];
    slot.verb.assign(verb);
    slot.path.assign(path);
    slot.flag = flag;
    nextCall = (nextCall + 1) % kRecentCalls;
    if (callCount < kRecentCalls) ++callCount;
}

std::vector<NullAudioEngine::Call> NullAudioEngine::getCalls() const {
    std::vector<Call> out;
    out.reserve(callCount);
    // Starts at the oldest entry. After 3 calls that is slot (3 + 256 - 3) % 256 = 0; once the
    // ring is full with nextCall at 3, it is slot 3, the next to be overwritten.
    for (size_t i = 0; i < callCount; ++i)
        out.push_back(calls[(nextCall + kRecentCalls - callCount + i) % kRecentCalls]);
    return out;
}

void NullAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
    ++preloaded[path];
}

unsigned NullAudioEngine::playEffect(const std::string& path, bool loop) {
    record("playEffect", path, loop);
    ++played[path];
    if (nextId == 0) nextId = 1; // 0 means "nothing plays"
    return nextId++;
}

void NullAudioEngine::stopEffect(unsigned) {
    record("stopEffect");
}

void NullAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
}

void NullAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
}

void NullAudioEngine::stopAllEffects() {
    record("stopAllEffects");
}

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", path, loop);
    musicHistory.push_back(path);
    musicPath = path;
    musicPlaying = true;
    // A new track starts unpaused even if the previous one was paused.
    musicPaused = false;
}

void NullAudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic", {}, releaseData);
    musicPath.clear();
    musicPlaying = false;
    musicPaused = false;
}

void NullAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Pausing with no music leaves the flag clear.
    if (musicPlaying) musicPaused = true;
}

void NullAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    musicPaused = false;
}

void NullAudioEngine::setBackgroundMusicVolume(float v) {
    record("setBackgroundMusicVolume");
    // Clamped to 0..1, so 1.5 is stored as 1.
    volume = v < 0 ? 0 : v > 1 ? 1 : v;
}

void NullAudioEngine::clearRecord() {
    // nextCall can stay where it is, because getCalls counts back from it. Playback state, volume
    // and the next effect id also survive.
    callCount = 0;
    preloaded.clear();
    played.clear();
    musicHistory.clear();
}

} // namespace engine
