/*
 * Owns the single audio backend and creates a silent one on demand, so instance() has an object to
 * return even after install(nullptr).
 */
#include "engine/audio/AudioEngine.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> backend;
    return backend;
}
} // namespace

AudioEngine& AudioEngine::instance() {
    if (!installed()) installed() = std::make_unique<NullAudioEngine>();
    return *installed();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> backend) {
    // Destroys the previous backend, so references obtained from instance() earlier become
    // invalid.
    installed() = std::move(backend);
}

} // namespace engine
