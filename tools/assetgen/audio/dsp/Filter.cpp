/*
 * Turns a frequency, a Q and a gain in dB into biquad coefficients. Each factory takes shared
 * terms from one helper, and the private constructor normalises them.
 */
#include "audio/dsp/Filter.h"

namespace assetgen::audio {

namespace {
struct Rbj {
    double cosw, alpha, a;
};
// Dividing by 40 makes `a` the square root of the amplitude gain: +6 dB gives about 1.41, and the
// peaking filter reaches a * a, about 2, at its centre.
Rbj rbj(float fc, float q, float gainDb, float rate) {
    const double w = 2.0 * 3.14159265358979 * fc / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q), std::pow(10.0, gainDb / 40.0)};
}
} // namespace

// Dividing by a0 in double here spares process() that division on every sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(float(b0 / a0)), b1_(float(b1 / a0)), b2_(float(b2 / a0)), a1_(float(a1 / a0)),
      a2_(float(a2 / a0)) {}

Biquad Biquad::lowpass(float fc, float q, float rate) {
    const Rbj k = rbj(fc, q, 0.0f, rate);
    return {(1 - k.cosw) / 2, 1 - k.cosw, (1 - k.cosw) / 2, 1 + k.alpha, -2 * k.cosw, 1 - k.alpha};
}

Biquad Biquad::highpass(float fc, float q, float rate) {
    const Rbj k = rbj(fc, q, 0.0f, rate);
    return {(1 + k.cosw) / 2, -(1 + k.cosw), (1 + k.cosw) / 2, 1 + k.alpha, -2 * k.cosw, 1 - k.alpha};
}

Biquad Biquad::bandpass(float fc, float q, float rate) {
    const Rbj k = rbj(fc, q, 0.0f, rate);
    return {k.alpha, 0, -k.alpha, 1 + k.alpha, -2 * k.cosw, 1 - k.alpha};
}

Biquad Biquad::peaking(float fc, float q, float gainDb, float rate) {
    const Rbj k = rbj(fc, q, gainDb, rate);
    return {1 + k.alpha * k.a, -2 * k.cosw, 1 - k.alpha * k.a,
            1 + k.alpha / k.a, -2 * k.cosw, 1 - k.alpha / k.a};
}

// Unity gain at 0 Hz, rising or falling to a * a at half the sample rate.
Biquad Biquad::highShelf(float fc, float q, float gainDb, float rate) {
    const Rbj k = rbj(fc, q, gainDb, rate);
    const double a = k.a, c = k.cosw, s = 2 * std::sqrt(a) * k.alpha;
    return {a * ((a + 1) + (a - 1) * c + s), -2 * a * ((a - 1) + (a + 1) * c),
            a * ((a + 1) + (a - 1) * c - s), (a + 1) - (a - 1) * c + s,
            2 * ((a - 1) - (a + 1) * c),     (a + 1) - (a - 1) * c - s};
}

} // namespace assetgen::audio
