/*
 * Synthesises one note per call and adds it to a shared buffer, so overlapping notes and release
 * tails sum. Each voice grows the buffer to the end of its tail, sets up fresh oscillators, filter
 * and envelope, then runs sample by sample: oscillator, low-pass filter, amplitude envelope,
 * output. Slow controls are refreshed on the first sample of each block, which also sets the
 * filter before its first use. No state passes from note to note except the pitch the lead glides
 * from.
 */
#include "audio/music/Voices.h"

#include "audio/dsp/Filter.h"
#include "audio/dsp/Oscillator.h"
#include "audio/dsp/Rng.h"

#include <array>
#include <cmath>

namespace assetgen::audio::music {

namespace {

// Pitch, vibrato and filter sweeps change slowly: they are worked out once per block of samples.
constexpr std::size_t kBlock = 16;

std::size_t at(double seconds) {
    return toSamples(seconds, kRate);
}

void ensure(Stereo& s, std::size_t end) {
    if (s.frames() < end) {
        s.l.resize(end, 0.0f);
        s.r.resize(end, 0.0f);
    }
}

float cents(float c) {
    return std::exp2(c / 1200.0f);
}
// The factor that, applied once per sample, brings a level down to 1/e after `tau` seconds. The
// floor of one sample keeps a zero time from dividing by zero.
float decayCoef(float tau) {
    return std::exp(-1.0f / std::fmax(tau * kRate, 1.0f));
}

// A soft clipper close to tanh for |x| < 3, and cheap.
float softClip(float x) {
    // The curve reaches exactly 1 at x = 3, as 3 * 36 / 108, so clamping there joins it to the
    // flat part without a step.
    x = std::fmax(-3.0f, std::fmin(3.0f, x));
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

// Drawbar-like organ tone, one cycle in a table.
const std::array<float, 2049>& organTable() {
    // The extra entry past 2048 repeats the start of the cycle, so interpolation can read t[i + 1]
    // from the last step without wrapping.
    static const std::array<float, 2049> table = [] {
        std::array<float, 2049> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const float p = kTwoPi * float(i) / 2048.0f;
            t[i] = 0.6f * std::sin(p) + 0.3f * std::sin(2 * p) + 0.15f * std::sin(3 * p) +
                   0.08f * std::sin(4 * p);
        }
        return t;
    }();
    return table;
}

[[gnu::noinline]] float organ(Oscillator& osc, float dt) {
    const float x = osc.phase() * 2048.0f;
    const std::size_t i = std::size_t(x);
    osc.skip(dt);
    const auto& t = organTable();
    return t[i] + (t[i + 1] - t[i]) * (x - float(i));
}

[[gnu::always_inline]] inline float waveSample(Oscillator& osc, Wave w, float dt, float width) {
    switch (w) {
    case Wave::Square:
        return osc.pulse(dt, 0.5f);
    case Wave::Pulse:
        return osc.pulse(dt, width);
    case Wave::Organ:
        return organ(osc, dt);
    // A bell is built inside renderLead and does not come through here from there; the other
    // voices get a saw for it.
    case Wave::Bell:
    case Wave::Saw:
        break;
    }
    return osc.saw(dt);
}

// Linear in-out pan, centre at unity.
void put(Stereo& out, std::size_t i, float v, float pan) {
    out.l[i] += v * std::fmin(1.0f, 1.0f - pan);
    out.r[i] += v * std::fmin(1.0f, 1.0f + pan);
}

// Attack ramp, sustain, then an exponential release after the gate.
class NoteEnvelope {
public:
    NoteEnvelope(float attack, float gate, float release, bool legato)
        : step_(1.0f / std::fmax(attack * kRate, 1.0f)), gate_(at(gate)), coef_(decayCoef(release)),
          level_(legato ? 1.0f : 0.0f) {}
    float next(std::size_t i) {
        // Release multiplies whatever level the attack had reached, so a note shorter than its
        // attack fades from there without a jump. The level carries over between calls, so next()
        // must be called once per sample, in order.
        if (i >= gate_) return level_ *= coef_;
        return level_ = std::fmin(1.0f, level_ + step_);
    }

private:
    float step_;
    std::size_t gate_;
    float coef_, level_;
};

} // namespace

void renderBass(const BassVoice& v, const Note& n, Stereo& out) {
    // Five release times take the tail down to e^-5, under 1% of its level, before it is cut.
    const float gate = float(n.length) * v.length, release = 0.03f;
    const std::size_t start = at(n.start), count = at(gate + release * 5.0f);
    ensure(out, start + count);
    Oscillator osc, sub;
    Svf filter(kRate);
    NoteEnvelope amp(0.003f, gate, release, false);
    // Dividing by softClip(drive) brings an input of 1 back out at 1, so drive changes the tone
    // more than the level: drive 1.5 clips to about 0.93, and norm is about 1.08.
    const float dt = midiToHz(n.pitch) / kRate, norm = 1.0f / softClip(v.drive),
                sweep = decayCoef(v.envDecay);
    float env = 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kBlock == 0) filter.set(v.cutoff * (1.0f + v.envAmount * env), v.resonance);
        env *= sweep;
        const float x = waveSample(osc, v.wave, dt, 0.3f) + v.sub * sub.sine(dt);
        put(out, start + i, n.velocity * amp.next(i) * softClip(v.drive * filter.low(x)) * norm, 0.0f);
    }
}

void renderLead(const LeadVoice& v, const Note& n, float from, Stereo& out) {
    const float gate = float(n.length);
    const std::size_t start = at(n.start), count = at(gate + v.release * 5.0f);
    ensure(out, start + count);
    Oscillator a, b(0.37f), vibrato;
    Svf filter(kRate);
    NoteEnvelope amp(v.attack, gate, v.release, n.legato);
    const float spread = cents(v.detuneCents), sweep = decayCoef(v.envDecay);
    const float glideCoef = decayCoef(std::fmax(v.glide, 0.0005f)), ring = decayCoef(v.envDecay * 4.0f);
    // The bend is in semitones and starts at the distance back to the old pitch: from 60 to 64 it
    // is -4, so the note begins at 60 and closes in on 64. Without legato it stays 0.
    float bend = n.legato ? from - n.pitch : 0.0f, env = 1.0f, dt = 0.0f, bell = 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kBlock == 0) {
            // Vibrato fades in after the note has settled.
            const float t = float(i) / kRate;
            const float depth = v.vibratoCents * std::fmin(1.0f, std::fmax(0.0f, (t - 0.15f) / 0.25f));
            // The vibrato advances once per block, so its step covers kBlock samples.
            dt = midiToHz(n.pitch + bend) * cents(depth * vibrato.sine(v.vibratoHz * kBlock / kRate)) / kRate;
            filter.set(v.cutoff * (1.0f + v.envAmount * env), v.resonance);
        }
        bend *= glideCoef;
        env *= sweep;
        float x;
        if (v.wave == Wave::Bell) {
            // Two-operator FM: the brightness dies away like a struck bar.
            x = std::sin(kTwoPi * a.phase() + (0.3f + 2.5f * env) * std::sin(kTwoPi * b.phase()));
            a.skip(dt);
            b.skip(3.5f * dt);
            x *= bell *= ring;
        } else {
            // One oscillator goes up and the other down by detuneCents, so 8 cents puts them 16
            // apart around the true pitch.
            x = 0.5f * (waveSample(a, v.wave, dt * spread, v.pulseWidth) +
                        waveSample(b, v.wave, dt / spread, v.pulseWidth));
        }
        put(out, start + i, n.velocity * amp.next(i) * filter.low(x), 0.05f);
    }
}

void renderPad(const PadVoice& v, const Note& n, uint64_t seed, Stereo& out) {
    const float gate = float(n.length);
    const std::size_t start = at(n.start), count = at(gate + v.release * 4.0f);
    ensure(out, start + count);
    Rng rng(seed);
    // Random phases, drawn from the note's own seed, keep the voices of a chord from starting in
    // step.
    Oscillator osc[3] = {Oscillator(rng.uniform()), Oscillator(rng.uniform()), Oscillator(rng.uniform())};
    Oscillator lfo(rng.uniform());
    // A filter remembers its past input, so left and right each need their own.
    Svf filter[2] = {Svf(kRate), Svf(kRate)};
    NoteEnvelope amp(v.attack, gate, v.release, false);
    const float dt = midiToHz(n.pitch) / kRate;
    const float detune[3] = {1.0f / cents(v.detuneCents), 1.0f, cents(v.detuneCents)};
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kBlock == 0)
            for (Svf& f : filter)
                f.set(v.cutoff * (1.0f + 0.25f * lfo.sine(kBlock * 0.15f / kRate)), 0.8f);
        float s[3];
        for (int k = 0; k < 3; ++k)
            s[k] = waveSample(osc[k], v.wave, dt * detune[k], 0.5f);
        // The outer voices go wide; the middle one stays in the centre.
        const float g = 0.35f * amp.next(i) * n.velocity;
        out.l[start + i] += g * filter[0].low(s[0] + 0.5f * s[1]);
        out.r[start + i] += g * filter[1].low(s[2] + 0.5f * s[1]);
    }
}

void renderArp(const ArpVoice& v, const Note& n, float pan, Stereo& out) {
    // By four decay times the tone has fallen to e^-4, about 2%, so a longer note can stop there:
    // at a decay of 0.12 s the gate is at most 0.48 s.
    const float gate = std::fmin(float(n.length), v.decay * 4.0f);
    const std::size_t start = at(n.start), count = at(gate + 0.02f);
    ensure(out, start + count);
    Oscillator osc;
    Svf filter(kRate);
    filter.set(v.cutoff, 1.1f);
    NoteEnvelope amp(0.002f, gate, 0.005f, false);
    const float dt = midiToHz(n.pitch) / kRate, fall = decayCoef(v.decay);
    float env = 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        put(out, start + i, n.velocity * amp.next(i) * env * filter.low(waveSample(osc, v.wave, dt, 0.5f)),
            pan);
        env *= fall;
    }
}

} // namespace assetgen::audio::music
