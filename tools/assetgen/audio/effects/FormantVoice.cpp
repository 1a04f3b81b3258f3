/*
 * Synthesises a voice sample by sample. A pulse or saw source follows the pitch contour, gains a
 * sub-octave rasp, is softened by a low-pass and mixed with breath noise, then passes through
 * three parallel formant filters and a loudness curve. The filters move from one vowel to the
 * other as the sound goes on.
 */
#include "audio/effects/FormantVoice.h"

#include "audio/dsp/Filter.h"
#include "audio/dsp/Oscillator.h"
#include "audio/dsp/Rng.h"
#include "audio/effects/Layers.h"

#include <array>
#include <cmath>

namespace assetgen::audio::fx {

namespace {

struct FormantBank {
    std::array<Biquad, 3> filters;
    static constexpr std::array<float, 3> kGains = {1.0f, 0.6f, 0.3f};
    static constexpr std::array<float, 3> kBandwidths = {90.0f, 120.0f, 170.0f};

    // Dividing the centre by a fixed bandwidth keeps the width constant as the formant moves: 730
    // Hz over 90 Hz gives a Q of about 8.1.
    static Biquad tuned(const Vowel& v, float tract, int k) {
        const float hz = (k == 0 ? v.f1 : k == 1 ? v.f2 : v.f3) * tract;
        return Biquad::bandpass(hz, hz / kBandwidths[std::size_t(k)], kRate);
    }
    explicit FormantBank(const Vowel& v, float tract)
        : filters{tuned(v, tract, 0), tuned(v, tract, 1), tuned(v, tract, 2)} {}

    void retune(const Vowel& v, float tract) {
        for (int k = 0; k < 3; ++k)
            filters[std::size_t(k)].retune(tuned(v, tract, k));
    }
    float process(float x) {
        float y = 0.0f;
        for (std::size_t k = 0; k < 3; ++k)
            y += kGains[k] * filters[k].process(x);
        return y;
    }
};

Vowel mix(const Vowel& a, const Vowel& b, float t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

// Rises to the swell, then sags towards the release.
float loudness(float t, const Throat& s) {
    const float peakAt = s.swellAt * s.length;
    float g = t < s.attack ? t / s.attack : 1.0f;
    // After the swell the level sags in a straight line towards 0.65; halfway between the swell
    // and the end it is 0.825.
    if (t > peakAt) g *= 1.0f - 0.35f * (t - peakAt) / (s.length - peakAt);
    if (t > s.length - s.release) g *= std::fmax(0.0f, (s.length - t) / s.release);
    return g;
}

} // namespace

Mono throat(const Throat& s) {
    const std::size_t n = toSamples(s.length, kRate);
    Mono out(n, 0.0f);
    Rng noise(s.seed);
    Wander drift(s.seed * 7 + 3, s.wanderHz, kRate);
    Oscillator voice, sub;
    FormantBank bank(s.from, s.tract);
    OnePole tilt(2500.0f, kRate);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate, u = t / s.length;
        // Retuning every 64 samples, about 1.5 ms, saves work. The square root moves the vowel
        // early: a quarter of the way through, the mouth is already halfway.
        if ((i & 63) == 0) bank.retune(mix(s.from, s.to, std::sqrt(u)), s.tract);
        // The glide works on the frequency ratio, so both pitches must be above zero. From 200 to
        // 100 Hz, the midpoint is about 141 Hz with a bend of 1 and 168 Hz with a bend of 2.
        const float hz = s.fromHz * std::pow(s.toHz / s.fromHz, std::pow(u, s.bend)) *
                         std::pow(2.0f, s.wanderSemitones * drift.next() / 12.0f);
        const float dt = hz / kRate;
        float src = s.pulseWidth > 0.0f ? voice.pulse(dt, s.pulseWidth) : voice.saw(dt);
        // The random draw happens even when growl is zero, so changing growl leaves the breath
        // noise sequence as it was.
        src += s.growl * sub.pulse(dt * 0.5f, 0.3f) * (0.6f + 0.4f * noise.uniform());
        // Breath joins after the low-pass, so it keeps its brightness.
        src = tilt.low(src) + s.breath * noise.bipolar();
        out[i] = bank.process(src) * loudness(t, s);
    }
    return out;
}

} // namespace assetgen::audio::fx
