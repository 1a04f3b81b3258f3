#pragma once
// Envelope shapes in closed form, for one-shot recipes.
#include <cmath>

namespace assetgen::audio {

// exp(-t / tau) after a linear rise of `attack` seconds.
inline float hitEnvelope(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Rises over `attack`, holds, falls linearly over `release` to end at `length`.
inline float gateEnvelope(float t, float attack, float release, float length) {
    if (t < 0.0f || t > length) return 0.0f;
    float g = attack > 0.0f ? std::fmin(1.0f, t / attack) : 1.0f;
    if (t > length - release) g *= (length - t) / release;
    return g;
}

} // namespace assetgen::audio
