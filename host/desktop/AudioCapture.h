#pragma once
// --audio-out: a headless run heard through the real mixer. SDL's disk driver writes the mixer's output,
// with no delay between buffers, into a pipe of ours; after every frame the run reads that frame's 1/60 s
// from the pipe into a WAV file. The pipe holds little, so the audio thread runs at most a few buffers ahead
// of the game, and the run waits for it when it is behind: the file holds what a player would have heard,
// each sound starting a buffer or two after its frame as from a sound card, at whatever speed the game runs.
#include "engine/audio/AudioEngine.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace host {

class AudioCapture {
public:
    AudioCapture() = default;
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;
    ~AudioCapture();

    // Opens the file and the mixer on SDL's disk driver; false with `error` set.
    bool open(const std::string& path, std::string& error);
    // The mixer, for the engine to play through (once).
    std::unique_ptr<engine::AudioEngine> takeMixer();
    // Reads the sound of the first `frames` frames into the file; false (once said why) when it cannot.
    bool afterFrames(unsigned long frames);
    // Completes the file and keeps the pipe drained until the mixer closes; false when the file failed.
    bool finish(std::string& error);

private:
    bool readInto(std::size_t bytes);
    void startDrain();

    std::unique_ptr<engine::AudioEngine> mixer;
    std::FILE* out = nullptr;
    std::string path;
    int readEnd = -1;
    int rate = 0, frameBytes = 0;
    uint64_t written = 0; // bytes of samples in the file
    bool failed = false;
    std::thread drain;
};

} // namespace host
