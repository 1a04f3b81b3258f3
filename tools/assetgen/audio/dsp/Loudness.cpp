/*
 * Measures loudness by filtering a copy of the signal, averaging its square and converting that
 * power to decibels. The three public functions differ in how they sum channels and which stretch
 * they average.
 */
#include "audio/dsp/Loudness.h"

#include "audio/dsp/Filter.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

namespace {

// Head-shadow shelf plus a high-pass that ignores sub-bass, as in the broadcast weighting.
Mono kWeighted(const Mono& s, float rate) {
    Biquad shelf = Biquad::highShelf(1681.0f, 0.71f, 4.0f, rate);
    Biquad hp = Biquad::highpass(38.0f, 0.5f, rate);
    Mono out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = hp.process(shelf.process(s[i]));
    return out;
}

double meanSquare(const Mono& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? sum / double(to - from) : 0.0;
}

float toLufs(double sumOfChannelPower) {
    // The floor keeps silence finite, at about -120.7, instead of taking the logarithm of zero.
    return float(-0.691 + 10.0 * std::log10(std::max(sumOfChannelPower, 1e-12)));
}

} // namespace

float loudnessDb(const Stereo& s, float rate) {
    const Mono l = kWeighted(s.l, rate), r = kWeighted(s.r, rate);
    return toLufs(meanSquare(l, 0, l.size()) + meanSquare(r, 0, r.size()));
}

float loudnessDb(const Mono& s, float rate) {
    const Mono k = kWeighted(s, rate);
    // Doubling the power stands for two equal channels and adds about 3 dB.
    return toLufs(2.0 * meanSquare(k, 0, k.size()));
}

float shortTermLoudnessDb(const Mono& s, float rate) {
    const Mono k = kWeighted(s, rate);
    const std::size_t window = toSamples(0.4, rate), hop = toSamples(0.01, rate);
    double best = 0.0;
    // The first window runs even when the signal is shorter than it; later ones must fit whole. A
    // 0.1 s sound is averaged over 0.4 s, so its power is divided by four, about 6 dB lower.
    for (std::size_t from = 0; from == 0 || from + window <= k.size(); from += hop) {
        // A window past the end counts the missing part as silence.
        const double ms = meanSquare(k, from, std::min(k.size(), from + window)) *
                          double(std::min(k.size(), from + window) - from) / double(window);
        best = std::max(best, ms);
    }
    return toLufs(2.0 * best);
}

} // namespace assetgen::audio
