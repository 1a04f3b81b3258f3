/*
 * Measures and reshapes whole sample buffers in place. Levels are given in decibels and converted
 * to linear gains before they touch samples.
 */
#include "audio/dsp/Signal.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

float dbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}
float gainToDb(float gain) {
    // The floor makes zero gain read as -240 dB rather than minus infinity.
    return 20.0f * std::log10(std::max(gain, 1e-12f));
}

float peak(const Mono& s) {
    float p = 0.0f;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

float peak(const Stereo& s) {
    return std::max(peak(s.l), peak(s.r));
}

void scale(Mono& s, float gain) {
    for (float& v : s)
        v *= gain;
}

void scale(Stereo& s, float gain) {
    scale(s.l, gain);
    scale(s.r, gain);
}

void normalisePeak(Mono& s, float db) {
    const float p = peak(s);
    // A silent buffer is left alone, which avoids dividing by zero.
    if (p > 0.0f) scale(s, dbToGain(db) / p);
}

void fadeEdges(Mono& s, std::size_t in, std::size_t out) {
    const std::size_t n = s.size();
    // The first sample becomes exactly 0. A length of 0 skips the loop, so nothing is divided by
    // zero.
    for (std::size_t i = 0; i < std::min(in, n); ++i)
        s[i] *= float(i) / float(in);
    for (std::size_t i = 0; i < std::min(out, n); ++i)
        s[n - 1 - i] *= float(i) / float(out);
}

void mixAt(Mono& dst, const Mono& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[offset + i] += gain * src[i];
}

void trimTail(Mono& s, float floorDb, std::size_t fade) {
    // The floor is relative to the buffer's own peak, not to full scale.
    const float floor = dbToGain(floorDb) * peak(s);
    std::size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < floor)
        --end;
    // Keeps up to `fade` samples after the last loud one, so the fade falls on the quiet tail: end
    // = 700 with fade = 100 leaves 800 samples.
    s.resize(std::min(s.size(), end + fade));
    fadeEdges(s, 0, std::min(fade, s.size()));
}

void saturate(Mono& s, float drive) {
    // Scales the curve so that an input of 1 still comes out as 1.
    const float norm = 1.0f / std::tanh(drive);
    for (float& v : s)
        v = std::tanh(v * drive) * norm;
}

} // namespace assetgen::audio
