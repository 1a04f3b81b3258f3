/*
 * Mixes playing effects into a block of interleaved 16-bit audio that may already hold sound.
 * start claims a free voice, and mix adds the unpaused voices to the stream's content in a float
 * bus, runs the limiter over the sum and writes it back. A voice with id 0 is free. One lock
 * guards the voices and limiter, and addVoice relies on mix holding it.
 */
#include "engine/audio/EffectMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kScale = 1.0f / 32768.0f;
}

EffectMixer::EffectMixer(int channelCount, int rate)
    : channels(std::max(1, channelCount)), bus(4096 * std::size_t(channels)), limiter(channels, rate) {}

bool EffectMixer::start(unsigned id, const int16_t* samples, std::size_t frames, bool loop) {
    // Id 0 would leave the slot looking free, and a looping sound of zero frames would keep
    // addVoice spinning.
    if (id == 0 || !samples || frames == 0) return false;
    std::lock_guard<std::mutex> hold(lock);
    for (Voice& v : voices)
        if (v.id == 0) {
            v = Voice{id, samples, frames, 0, loop, false};
            return true;
        }
    // With all voices taken the new sound is dropped; none is cut short for it.
    return false;
}

void EffectMixer::stop(unsigned id) {
    std::lock_guard<std::mutex> hold(lock);
    for (Voice& v : voices)
        if (v.id == id) v = Voice{};
}

// Voices point into the caller's samples, so call this before freeing them.
void EffectMixer::stopSamples(const int16_t* samples) {
    std::lock_guard<std::mutex> hold(lock);
    for (Voice& v : voices)
        if (v.samples == samples) v = Voice{};
}

void EffectMixer::stopAll() {
    std::lock_guard<std::mutex> hold(lock);
    for (Voice& v : voices)
        v = Voice{};
}

// A sound started afterwards still plays, since start clears the flag.
void EffectMixer::pauseAll() {
    std::lock_guard<std::mutex> hold(lock);
    for (Voice& v : voices)
        v.paused = v.id != 0;
}

void EffectMixer::resumeAll() {
    std::lock_guard<std::mutex> hold(lock);
    for (Voice& v : voices)
        v.paused = false;
}

int EffectMixer::busy() const {
    std::lock_guard<std::mutex> hold(lock);
    return int(std::count_if(std::begin(voices), std::end(voices), [](const Voice& v) { return v.id != 0; }));
}

float EffectMixer::lowestGain() const {
    std::lock_guard<std::mutex> hold(lock);
    return limiter.lowestGain();
}

void EffectMixer::addVoice(Voice& v, float* out, std::size_t frames) {
    const std::size_t n = std::size_t(channels);
    for (std::size_t f = 0; f < frames && v.id != 0;) {
        // A 100-frame loop at 90, asked for 256 frames, runs 10, 100, 100 and 46, ending at 46.
        const std::size_t run = std::min(frames - f, v.frames - v.at);
        const int16_t* in = v.samples + v.at * n;
        float* to = out + f * n;
        for (std::size_t i = 0; i < run * n; ++i)
            to[i] += float(in[i]) * kScale;
        f += run;
        v.at += run;
        if (v.at < v.frames) continue;
        if (v.loop)
            v.at = 0;
        else
            v = Voice{};
    }
}

void EffectMixer::mix(int16_t* stream, std::size_t frames) {
    const std::size_t n = std::size_t(channels);
    std::lock_guard<std::mutex> hold(lock);
    if (bus.size() < frames * n) bus.resize(frames * n);
    float* sum = bus.data();
    for (std::size_t i = 0; i < frames * n; ++i)
        sum[i] = float(stream[i]) * kScale;
    for (Voice& v : voices)
        if (v.id != 0 && !v.paused) addVoice(v, sum, frames);
    limiter.process(sum, frames);
    // A sum of 1.0 scales to 32768, one past the 16-bit range, hence the clamp.
    for (std::size_t i = 0; i < frames * n; ++i)
        stream[i] = int16_t(std::clamp(std::lround(sum[i] * 32768.0f), -32768L, 32767L));
}

} // namespace engine
