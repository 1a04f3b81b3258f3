#pragma once
// Envelopes: a per-sample ADSR for notes and closed forms for one-shot recipes.
#include <cmath>

namespace assetgen::audio {

class Adsr {
public:
    // Times in seconds; decay and release are time constants of exponential segments.
    Adsr(float attack, float decay, float sustain, float release, float sampleRate)
        : attackStep_(1.0f / std::fmax(attack * sampleRate, 1.0f)), decayCoef_(coef(decay, sampleRate)),
          releaseCoef_(coef(release, sampleRate)), sustain_(sustain) {}

    void noteOff() { releasing_ = true; }
    float next() {
        if (releasing_) {
            level_ *= releaseCoef_;
        } else if (attacking_) {
            level_ += attackStep_;
            if (level_ >= 1.0f) {
                level_ = 1.0f;
                attacking_ = false;
            }
        } else {
            level_ = sustain_ + (level_ - sustain_) * decayCoef_;
        }
        return level_;
    }
    float level() const { return level_; }

private:
    static float coef(float tau, float rate) { return std::exp(-1.0f / std::fmax(tau * rate, 1.0f)); }

    float attackStep_, decayCoef_, releaseCoef_, sustain_;
    float level_ = 0.0f;
    bool attacking_ = true;
    bool releasing_ = false;
};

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
