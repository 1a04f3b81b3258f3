#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int channelCount, int rate)
    : channels(std::max(1, channelCount)),
      window(std::max<std::size_t>(1, std::size_t(std::lround(kLookAheadSeconds * float(rate))))),
      ceilingGain(std::pow(10.0f, kCeilingDb / 20.0f)),
      releaseCoef(std::exp(-1.0f / (kReleaseSeconds * float(rate)))),
      delayed(window * std::size_t(channels), 0.0f), minValues(window + 1), minFrames(window + 1),
      recent(window, 1.0f), recentSum(double(window)) {}

// The smallest gain any frame of the look-ahead needs: a frame leaving now is covered by every one of the
// means that shape its gain, so no peak gets through at more than the ceiling.
float PeakLimiter::slidingMin(float need) {
    const std::size_t size = minValues.size();
    while (minCount > 0 && frame - minFrames[minHead] >= size) { // out of the window: room for this one
        minHead = (minHead + 1) % size;
        --minCount;
    }
    while (minCount > 0 && minValues[(minHead + minCount - 1) % size] >= need)
        --minCount;
    minValues[(minHead + minCount) % size] = need;
    minFrames[(minHead + minCount) % size] = frame;
    ++minCount;
    return minValues[minHead];
}

float PeakLimiter::smoothed(float gain) {
    const std::size_t slot = frame % window;
    recentSum += double(gain) - double(recent[slot]);
    recent[slot] = gain;
    return std::min(1.0f, float(recentSum / double(window)));
}

void PeakLimiter::process(float* samples, std::size_t frames) {
    const std::size_t n = std::size_t(channels);
    for (std::size_t f = 0; f < frames; ++f, ++frame) {
        float* in = samples + f * n;
        float peak = 0.0f;
        for (std::size_t c = 0; c < n; ++c)
            peak = std::max(peak, std::fabs(in[c]));
        const float need = peak > ceilingGain ? ceilingGain / peak : 1.0f;
        // Kept as the depth under 1, which decays to nothing where a gain near 1 would stall in floats.
        depth = std::max(1.0f - slidingMin(need), depth * releaseCoef);
        if (depth < 1e-7f) depth = 0.0f;
        const float gain = smoothed(1.0f - depth);
        lowest = std::min(lowest, gain);
        float* old = delayed.data() + at * n;
        for (std::size_t c = 0; c < n; ++c) {
            const float out = old[c] * gain;
            old[c] = in[c];
            in[c] = out;
        }
        at = (at + 1) % window;
    }
}

} // namespace engine
