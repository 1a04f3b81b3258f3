#pragma once
// The only source of randomness in the sounds, drawn from the shared seeded generator.
#include "common/Xorshift.h"

namespace assetgen::audio {

class Rng : public Xorshift {
public:
    explicit Rng(uint64_t seed) : Xorshift(seed, 0x2545F4914F6CDD1Dull) {}

    float uniform() { return float(next() >> 40) * (1.0f / 16777216.0f); } // [0, 1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }                    // white noise sample
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
};

// Slowly wandering value in [-1, 1]: smoothed random steps, for pitch drift and vibrato jitter.
class Wander {
public:
    Wander(uint64_t seed, float rate, float sampleRate)
        : rng_(seed), coef_(rate / sampleRate), stepEvery_(int(sampleRate / (rate * 4.0f)) + 1) {}

    float next() {
        if (--count_ <= 0) {
            target_ = rng_.bipolar();
            count_ = stepEvery_;
        }
        value_ += (target_ - value_) * coef_ * 4.0f;
        return value_;
    }

private:
    Rng rng_;
    float coef_;
    int stepEvery_;
    int count_ = 0;
    float target_ = 0.0f;
    float value_ = 0.0f;
};

} // namespace assetgen::audio
