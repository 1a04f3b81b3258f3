/*
 * Synthesises a song's drums as one-shots when the kit is constructed. Each recipe shapes
 * oscillators, noise or both with decaying envelopes, and the constructor stores the result under
 * its Drum index. All recipes draw from one seeded generator, so the same settings and seed give
 * the same kit. Peaks are levelled at the end, which leaves a recipe's inner gains to set only the
 * balance within that drum.
 */
#include "audio/music/DrumKit.h"

#include "audio/dsp/Envelope.h"
#include "audio/dsp/Filter.h"
#include "audio/dsp/Oscillator.h"
#include "audio/dsp/Rng.h"

#include <cmath>

namespace assetgen::audio::music {

namespace {

float seconds(std::size_t i) {
    return float(i) / kRate;
}

Mono kick(const Kit& k, Rng& rng) {
    Mono s(toSamples(k.kickDecay * 5.0f, kRate));
    Oscillator body;
    OnePole clickTone(3500.0f, kRate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = seconds(i);
        const float hz = k.kickTo + (k.kickFrom - k.kickTo) * std::exp(-t / 0.025f);
        // The click is noise fading out over the first 4 ms. No random values are drawn after
        // that, so a longer kick does not shift the noise of the drums that follow.
        const float click = t < 0.004f ? clickTone.low(rng.bipolar()) * (1.0f - t / 0.004f) : 0.0f;
        // Only the body goes through tanh, which thickens it; the click is added afterwards and
        // stays sharp.
        s[i] = std::tanh(1.6f * hitEnvelope(t, 0.001f, k.kickDecay) * body.sine(hz / kRate)) +
               k.kickClick * click;
    }
    return s;
}

Mono snare(const Kit& k, Rng& rng) {
    Mono s(toSamples(k.snareDecay * 5.0f, kRate));
    Oscillator body;
    Biquad hp = Biquad::highpass(1200.0f * k.snareBright, 0.7f, kRate);
    Biquad presence = Biquad::peaking(4500.0f * k.snareBright, 1.0f, 4.0f, kRate);
    Biquad top = Biquad::lowpass(7500.0f * k.snareBright, 0.7f, kRate); // wires, not hiss
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = seconds(i);
        // The drum head has a fixed 45 ms decay and starts 30% sharp, so snareDecay lengthens only
        // the wires.
        const float tone = hitEnvelope(t, 0.001f, 0.045f) *
                           body.triangle(k.snareHz * (1.0f + 0.3f * std::exp(-t / 0.01f)) / kRate);
        const float noise =
            top.process(presence.process(hp.process(rng.bipolar()))) * hitEnvelope(t, 0.001f, k.snareDecay);
        // At a snareTone of 0 only the noise is heard; at 1 the tone is full and the noise still
        // has half its level.
        s[i] = k.snareTone * tone + (1.0f - 0.5f * k.snareTone) * noise;
    }
    return s;
}

Mono clap(Rng& rng) {
    Mono s(toSamples(0.45, kRate));
    Biquad band = Biquad::bandpass(1300.0f, 1.2f, kRate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = seconds(i);
        // Several hands a few milliseconds apart, then the room.
        float env = 0.0f;
        // Bursts start at 0, 11 and 22 ms, and the longer room tail at 33 ms. Taking the maximum
        // keeps overlapping bursts from piling up. Before a burst starts its time is negative, so
        // hitEnvelope must not return a positive value there.
        for (int k = 0; k < 3; ++k)
            env = std::fmax(env, hitEnvelope(t - 0.011f * float(k), 0.0005f, 0.006f));
        env = std::fmax(env, 0.6f * hitEnvelope(t - 0.033f, 0.001f, 0.09f));
        s[i] = 2.5f * band.process(rng.bipolar()) * env;
    }
    return s;
}

// Six detuned square waves, the classic metallic cluster, above a high-pass.
Mono metal(const Kit& k, Rng& rng, float decay, float highpassHz, float noise) {
    static constexpr float kRatios[] = {2.0f, 3.0f, 4.16f, 5.43f, 6.79f, 8.21f};
    Mono s(toSamples(decay * 6.0f, kRate));
    // Two high-passes in series double the steepness of the cut, clearing out the low fundamentals
    // of the squares.
    Biquad hp1 = Biquad::highpass(highpassHz, 0.7f, kRate), hp2 = Biquad::highpass(highpassHz, 0.7f, kRate);
    Oscillator osc[6];
    for (std::size_t i = 0; i < s.size(); ++i) {
        float v = 0.0f;
        // The frequency is capped at 0.45 of the sample rate, which keeps a high hatPitch below
        // the half where it would alias.
        for (int j = 0; j < 6; ++j)
            v += osc[j].pulse(std::fmin(0.45f, 205.0f * k.hatPitch * kRatios[j] / kRate));
        // Dividing by six holds the cluster to the range of one square, so the noise amount is
        // relative to that.
        v = v / 6.0f + noise * rng.bipolar();
        s[i] = hp2.process(hp1.process(v)) * hitEnvelope(seconds(i), 0.0005f, decay);
    }
    return s;
}

Mono tom(float hz, Rng& rng) {
    Mono s(toSamples(0.9, kRate));
    Oscillator body;
    OnePole skin(1800.0f, kRate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = seconds(i);
        // The pitch starts at one and a half times hz and settles with a 40 ms time constant: a
        // 100 Hz tom begins at 150 Hz.
        const float f = hz * (1.0f + 0.5f * std::exp(-t / 0.04f));
        s[i] = hitEnvelope(t, 0.001f, 0.16f) * body.sine(f / kRate) +
               0.15f * skin.low(rng.bipolar()) * hitEnvelope(t, 0.0005f, 0.02f);
    }
    return s;
}

} // namespace

// The order of these calls is part of the sound: each recipe carries on from where the last left
// the generator, so moving one, or changing snareDecay, gives the later drums different noise.
DrumKit::DrumKit(const Kit& k, uint64_t seed) {
    Rng rng(seed);
    samples_[std::size_t(Drum::Kick)] = kick(k, rng);
    samples_[std::size_t(Drum::Snare)] = snare(k, rng);
    samples_[std::size_t(Drum::Clap)] = clap(rng);
    samples_[std::size_t(Drum::Hat)] = metal(k, rng, k.hatDecay, 7000.0f, 0.4f);
    samples_[std::size_t(Drum::Open)] = metal(k, rng, k.openDecay, 6500.0f, 0.4f);
    samples_[std::size_t(Drum::Ride)] = metal(k, rng, 0.35f, 4000.0f, 0.15f);
    samples_[std::size_t(Drum::Crash)] = metal(k, rng, 0.9f, 3500.0f, 0.9f);
    samples_[std::size_t(Drum::TomHigh)] = tom(k.tomHz * 1.5f, rng);
    samples_[std::size_t(Drum::TomMid)] = tom(k.tomHz * 1.2f, rng);
    samples_[std::size_t(Drum::TomLow)] = tom(k.tomHz, rng);
    for (Mono& m : samples_)
        normalisePeak(m, 0.0f);
}

// Positions are fixed for all songs. The hats sit opposite the ride and crash, the high tom
// opposite the low one, and drums not listed stay in the centre.
float DrumKit::pan(Drum d) {
    switch (d) {
    case Drum::Hat:
    case Drum::Open:
        return 0.3f;
    case Drum::Ride:
        return -0.3f;
    case Drum::Crash:
        return -0.35f;
    case Drum::TomHigh:
        return 0.4f;
    case Drum::TomLow:
        return -0.4f;
    case Drum::Clap:
        return 0.08f;
    default:
        return 0.0f;
    }
}

} // namespace assetgen::audio::music
