#pragma once
// A look-ahead peak limiter for the mixer's output: whatever sums into it leaves no louder than the
// ceiling. The gain reaches a peak's level before the peak does (the signal is delayed by the look-ahead),
// and recovers over the release, so a burst of effects ducks the whole mix briefly instead of clipping it.
#include <cstddef>
#include <vector>

namespace engine {

class PeakLimiter {
public:
    static constexpr float kCeilingDb = -0.3f; // over the music's own peaks, which it never touches
    static constexpr float kLookAheadSeconds = 0.0015f;
    static constexpr float kReleaseSeconds = 0.12f;

    PeakLimiter(int channels, int rate);

    // Limits `frames` interleaved frames in place; each comes out `delay()` frames later.
    void process(float* samples, std::size_t frames);
    std::size_t delay() const { return window; }
    float ceiling() const { return ceilingGain; }
    float lowestGain() const { return lowest; } // since the start: how hard it has had to work

private:
    float slidingMin(float need);
    float smoothed(float gain);

    int channels;
    std::size_t window; // look-ahead frames
    float ceilingGain, releaseCoef;
    std::vector<float> delayed; // the last `window` input frames, a ring
    std::size_t at = 0;         // the ring's slot of the oldest frame
    // The minimum of the last window + 1 needed gains: a monotonic queue of (value, frame) in a ring.
    std::vector<float> minValues;
    std::vector<std::size_t> minFrames;
    std::size_t minHead = 0, minCount = 0, frame = 0;
    float depth = 0.0f; // of the released gain under 1
    // The mean of the last `window` released gains keeps the attack smooth and never above any of them.
    std::vector<float> recent;
    double recentSum;
    float lowest = 1.0f;
};

} // namespace engine
