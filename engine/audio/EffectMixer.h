#pragma once
// The sound effects, mixed in floating point over the music and limited together with it, so that no
// burst of effects can add up past full scale. SDL_mixer's own channels clamp each sound as they add it,
// which a limiter after them cannot undo; here nothing is clamped before the limiter has had its say.
// The game's thread starts and stops voices; the audio thread mixes them (`mix`), each under one lock.
#include "engine/audio/PeakLimiter.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

class EffectMixer {
public:
    static constexpr int kVoices = 32;

    // Samples are interleaved signed 16-bit frames of `channels` each, at the output's rate.
    EffectMixer(int channels, int rate);

    // False when every voice is busy: the new sound is dropped. `samples` must outlive the voice.
    bool start(unsigned id, const int16_t* samples, std::size_t frames, bool loop);
    void stop(unsigned id);
    void stopSamples(const int16_t* samples); // every voice playing them, before they are freed
    void stopAll();
    void pauseAll();
    void resumeAll();
    int busy() const;

    // Adds the playing voices to `stream`, which holds the music, and limits the sum in place.
    void mix(int16_t* stream, std::size_t frames);
    float lowestGain() const; // the limiter's, since the start

private:
    struct Voice {
        unsigned id = 0; // 0: free
        const int16_t* samples = nullptr;
        std::size_t frames = 0, at = 0;
        bool loop = false, paused = false;
    };
    void addVoice(Voice& v, float* bus, std::size_t frames);

    mutable std::mutex lock;
    int channels;
    Voice voices[kVoices];
    std::vector<float> bus; // grown once to the device's buffer
    PeakLimiter limiter;
};

} // namespace engine
