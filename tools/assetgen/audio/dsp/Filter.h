/*
 * Offers three kinds of per-sample filter that carry their state between calls, so each signal or
 * channel needs its own instance. Samples must be fed in order.
 */
#pragma once
// Filters: RBJ biquads for fixed shapes, a state-variable filter for swept cutoffs, one-poles for smoothing.
#include <cmath>

namespace assetgen::audio {

class Biquad {
public:
    static Biquad lowpass(float fc, float q, float rate);
    static Biquad highpass(float fc, float q, float rate);
    static Biquad bandpass(float fc, float q, float rate); // 0 dB at the centre
    static Biquad peaking(float fc, float q, float gainDb, float rate);
    static Biquad highShelf(float fc, float q, float gainDb, float rate);

    float process(float x) {
        const float y = b0_ * x + z1_;
        // z1_ takes the old z2_, so it must be updated before z2_ is overwritten.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    // Keeps the state, takes new coefficients (for slow sweeps).
    void retune(const Biquad& other) {
        b0_ = other.b0_, b1_ = other.b1_, b2_ = other.b2_, a1_ = other.a1_, a2_ = other.a2_;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    float b0_, b1_, b2_, a1_, a2_;
    float z1_ = 0.0f, z2_ = 0.0f;
};

// Zero-delay-feedback state-variable filter; the cutoff may change every sample.
class Svf {
public:
    explicit Svf(float rate) : invRate_(1.0f / rate) {}

    // Call this before the first sample: with the initial g_ of 0, the low and band outputs stay
    // at zero.
    void set(float fc, float q) {
        // tan() grows without bound towards half the sample rate, so the cutoff stops at 0.45 of
        // it, for example 21600 Hz at 48 kHz.
        fc = std::fmin(std::fmax(fc, 10.0f), 0.45f / invRate_);
        g_ = std::tan(3.14159265f * fc * invRate_);
        k_ = 1.0f / q;
        a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    }
    struct Out {
        float low, band, high;
    };
    Out process(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * (ic1_ + g_ * v3);
        const float v2 = ic2_ + g_ * v1;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }
    // low() and band() each advance the filter, so use process() once when one sample needs both
    // outputs.
    float low(float x) { return process(x).low; }
    float band(float x) { return process(x).band; }

private:
    float invRate_;
    float g_ = 0.0f, k_ = 1.0f, a1_ = 1.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

class OnePole {
public:
    OnePole(float fc, float rate) : a_(1.0f - std::exp(-6.28318531f * fc / rate)) {}
    float low(float x) { return y_ += a_ * (x - y_); }
    // Also advances y_, so call either low() or high() per sample, not both.
    float high(float x) { return x - low(x); }

private:
    float a_;
    float y_ = 0.0f;
};

} // namespace assetgen::audio
