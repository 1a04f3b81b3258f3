#pragma once
// Band-limited oscillators (polyBLEP) driven by a phase in [0, 1).
#include <cmath>

namespace assetgen::audio {

inline constexpr float kTwoPi = 6.28318530717958647692f;

class Oscillator {
public:
    explicit Oscillator(float phase = 0.0f) : phase_(phase) {}

    // `dt` is frequency / sample rate; each call advances one sample.
    float sine(float dt) { return std::sin(kTwoPi * step(dt)); }
    float saw(float dt) {
        const float p = step(dt);
        return 2.0f * p - 1.0f - blep(p, dt);
    }
    float pulse(float dt, float width = 0.5f) {
        const float p = step(dt);
        float q = p - width;
        if (q < 0.0f) q += 1.0f;
        return (p < width ? 1.0f : -1.0f) + blep(p, dt) - blep(q, dt);
    }
    float triangle(float dt) {
        const float p = step(dt);
        return 4.0f * std::fabs(p - 0.5f) - 1.0f;
    }
    float phase() const { return phase_; }
    // Moves on without computing a wave (for callers that read `phase()` themselves).
    void skip(float dt) { step(dt); }

private:
    // Returns the phase of this sample, then moves on.
    float step(float dt) {
        const float p = phase_;
        phase_ += dt;
        if (phase_ >= 1.0f) phase_ -= std::floor(phase_);
        return p;
    }
    // Smooths the jump of a saw or pulse edge over two samples.
    static float blep(float t, float dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }

    float phase_;
};

// Equal temperament, A4 = MIDI 69 = 440 Hz.
inline float midiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

} // namespace assetgen::audio
