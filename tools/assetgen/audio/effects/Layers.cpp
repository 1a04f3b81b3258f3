/*
 * Renders the building blocks that recipes stack into one mono buffer. Each add function turns its
 * start time into a sample index, grows the buffer if the layer runs past the end, and adds to
 * what is already there. Layers given the same Rng draw from it in turn, so reordering them
 * changes their noise. The echo reads the whole buffer so far, so layers added after it stay dry.
 */
#include "audio/effects/Layers.h"

#include "audio/dsp/Envelope.h"
#include "audio/dsp/Filter.h"
#include "audio/dsp/Oscillator.h"

#include <cmath>

namespace assetgen::audio::fx {

namespace {

std::size_t index(float seconds) {
    return toSamples(seconds, kRate);
}

void ensure(Mono& out, std::size_t end) {
    if (out.size() < end) out.resize(end, 0.0f);
}

// Moves by equal ratios, so halfway from 400 to 1600 Hz is 800 Hz. Both ends must be above zero.
float glideHz(float from, float to, float fraction) {
    return from * std::pow(to / from, fraction);
}

float waveSample(Oscillator& osc, Wave wave, float dt) {
    switch (wave) {
    case Wave::Square:
        return osc.pulse(dt);
    case Wave::Saw:
        return osc.saw(dt);
    case Wave::Triangle:
        return osc.triangle(dt);
    case Wave::Sine:
        break;
    }
    return osc.sine(dt);
}

} // namespace

Mono silence(float seconds) {
    return Mono(index(seconds), 0.0f);
}

void addThump(Mono& out, float at, float f0, float f1, float glide, float decay, float gain) {
    // Seven time constants bring an exponential fall to about -61 dB, low enough to stop without a
    // click.
    const std::size_t start = index(at), n = index(decay * 7.0f);
    ensure(out, start + n);
    Oscillator osc;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        // From 140 towards 62 Hz with a glide of 0.012, the pitch is about 91 Hz after 12 ms.
        const float hz = f1 + (f0 - f1) * std::exp(-t / glide);
        out[start + i] += gain * hitEnvelope(t, 0.0008f, decay) * osc.sine(hz / kRate);
    }
}

void addNoise(Mono& out, Rng& rng, float at, const NoiseShape& shape, float gain) {
    const std::size_t start = index(at), n = index(shape.length);
    ensure(out, start + n);
    Svf filter(kRate);
    // The closing fade takes 10 ms or a quarter of the layer, whichever is shorter; 3 ms of noise
    // fades over 33 samples. With a fade of zero samples the test below never passes, so nothing
    // is divided by zero.
    const std::size_t fadeOut = std::min<std::size_t>(n / 4, index(0.01f));
    for (std::size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        if ((i & 15) == 0) filter.set(glideHz(shape.fromHz, shape.toHz, t / shape.length), shape.q);
        const Svf::Out f = filter.process(rng.bipolar());
        const float v = shape.band == Band::Low ? f.low : shape.band == Band::High ? f.high : f.band;
        float env = hitEnvelope(t, shape.attack, shape.decay);
        if (n - i < fadeOut) env *= float(n - i) / float(fadeOut);
        out[start + i] += gain * env * v;
    }
}

void addClack(Mono& out, Rng& rng, float at, std::initializer_list<float> modes, float ring, float gain) {
    const std::size_t start = index(at), n = index(ring * 6.0f), tick = index(0.0015f);
    ensure(out, start + n);
    for (float hz : modes) {
        // A resonance of bandwidth B rings with a time constant of 1 / (pi B).
        const float q = hz * 3.14159265f * ring;
        Biquad res = Biquad::bandpass(hz, q, kRate);
        // Each mode takes one value from the shared generator as its own seed, so the ring length
        // does not alter how far the shared sequence advances.
        Rng local(rng.next());
        for (std::size_t i = 0; i < n; ++i) {
            // Noise drives the filter for only 1.5 ms, fading linearly; after that the output is
            // the resonance ringing by itself.
            const float excite = i < tick ? local.bipolar() * (1.0f - float(i) / float(tick)) : 0.0f;
            out[start + i] += gain * 0.5f * q * res.process(excite);
        }
    }
    // The tick itself, bright and dry.
    for (std::size_t i = 0; i < tick; ++i)
        out[start + i] += gain * 0.3f * rng.bipolar();
}

void addPartials(Mono& out, float at, float hz, std::initializer_list<Partial> partials, float gain) {
    float longest = 0.0f;
    for (const Partial& p : partials)
        longest = std::max(longest, p.decay);
    const std::size_t start = index(at), n = index(longest * 6.0f);
    ensure(out, start + n);
    for (const Partial& p : partials) {
        Oscillator osc;
        const float dt = hz * p.ratio / kRate;
        // A partial at or above half the sample rate would alias to a wrong pitch, so it is left
        // out.
        if (dt >= 0.5f) continue;
        for (std::size_t i = 0; i < n; ++i)
            out[start + i] += gain * p.gain * hitEnvelope(float(i) / kRate, 0.001f, p.decay) * osc.sine(dt);
    }
}

void addTone(Mono& out, float at, float hz, const ToneShape& shape, float gain) {
    const std::size_t start = index(at), n = index(shape.length);
    ensure(out, start + n);
    Oscillator osc, vibrato;
    Svf filter(kRate);
    if (shape.lowpassHz > 0.0f) filter.set(shape.lowpassHz, 0.8f);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        // This glide is linear in Hz, unlike the noise sweep: 1250 to 900 Hz passes 1075 Hz
        // halfway.
        float f = shape.toHz > 0.0f ? hz + (shape.toHz - hz) * t / shape.length : hz;
        // Cents become a pitch ratio, so a depth of 18 swings the pitch about 1% either way.
        if (shape.vibratoHz > 0.0f)
            f *= std::pow(2.0f, shape.vibratoCents / 1200.0f * vibrato.sine(shape.vibratoHz / kRate));
        float v = waveSample(osc, shape.wave, f / kRate);
        if (shape.lowpassHz > 0.0f) v = filter.low(v);
        out[start + i] += gain * gateEnvelope(t, shape.attack, shape.release, shape.length) * v;
    }
}

void addEcho(Mono& s, float delaySeconds, float feedback, float mix) {
    const std::size_t d = index(delaySeconds), dryLength = s.size();
    // Room for six delays lets each dry sample repeat six times before the buffer ends.
    s.resize(dryLength + d * 6, 0.0f);
    Mono wet(s.size(), 0.0f);
    // Repeats build up in a separate buffer because s must stay dry until they are all computed.
    // With feedback and mix both 0.3, they come back at 0.3, 0.09, 0.027 and so on.
    for (std::size_t i = d; i < wet.size(); ++i)
        wet[i] = (i - d < dryLength ? s[i - d] : 0.0f) + feedback * wet[i - d];
    for (std::size_t i = 0; i < wet.size(); ++i)
        s[i] += mix * wet[i];
}

} // namespace assetgen::audio::fx
