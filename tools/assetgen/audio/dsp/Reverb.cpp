/*
 * Feeds stereo input into eight delay lines whose damped outputs are mixed and written back,
 * building a decaying tail. The output holds only that tail, so the caller adds the dry signal.
 */
#include "audio/dsp/Reverb.h"

#include <cmath>

namespace assetgen::audio {

namespace {
// Mutually prime lengths in milliseconds, spread so the echoes do not pile up.
constexpr std::array<float, 8> kLengthsMs = {29.7f, 37.1f, 41.1f, 43.7f, 53.3f, 59.9f, 67.7f, 73.1f};

// 0.0015 turns milliseconds into samples with half as much again to spare, so the read length
// fits: at 48 kHz, 29.7 ms reads 1425 back from a line asked to hold 2146.
DelayLine makeLine(float rate, float ms) {
    return DelayLine(std::size_t(rate * ms * 0.0015f) + 8);
}
} // namespace

Reverb::Reverb(float rate, float decay, float damping, float size)
    : lines_{makeLine(rate, kLengthsMs[0] * size), makeLine(rate, kLengthsMs[1] * size),
             makeLine(rate, kLengthsMs[2] * size), makeLine(rate, kLengthsMs[3] * size),
             makeLine(rate, kLengthsMs[4] * size), makeLine(rate, kLengthsMs[5] * size),
             makeLine(rate, kLengthsMs[6] * size), makeLine(rate, kLengthsMs[7] * size)},
      damp_(1.0f - std::exp(-6.2831853f * damping / rate)) {
    for (int i = 0; i < kLines; ++i) {
        lengths_[i] = std::size_t(rate * kLengthsMs[i] * size * 0.001f);
        // Each pass through a line loses 60 dB over `decay` seconds.
        gains_[i] = std::pow(10.0f, -3.0f * float(lengths_[i]) / (rate * decay));
    }
}

void Reverb::process(float inL, float inR, float& outL, float& outR) {
    std::array<float, kLines> v;
    float sum = 0.0f;
    for (int i = 0; i < kLines; ++i) {
        // All lines are read before any is written, since the feedback needs the sum of all eight.
        lowState_[i] += damp_ * (lines_[i].read(lengths_[i]) - lowState_[i]);
        v[i] = lowState_[i] * gains_[i];
        sum += v[i];
    }
    outL = v[0] + v[2] + v[4] + v[6];
    outR = v[1] + v[3] + v[5] + v[7];
    // This reflection preserves energy, leaving decay to the gains and damping. Eight values of 1
    // sum to 8, subtract 2 and become -1 each.
    const float householder = sum * (2.0f / kLines);
    for (int i = 0; i < kLines; ++i)
        lines_[i].write(v[i] - householder + ((i & 1) ? inR : inL));
    outL *= 0.35f;
    outR *= 0.35f;
}

} // namespace assetgen::audio
