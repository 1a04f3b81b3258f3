#pragma once
// Layers the effect recipes are built from; each adds into a mono buffer at a time in seconds.
#include "audio/dsp/Rng.h"
#include "audio/dsp/Signal.h"

#include <initializer_list>

namespace assetgen::audio::fx {

inline constexpr float kRate = 44100.0f;

Mono silence(float seconds);

// A sine whose pitch glides exponentially from f0 towards f1 (time constant `glide`): kicks, thumps, pops.
void addThump(Mono& out, float at, float f0, float f1, float glide, float decay, float gain);

enum class Band { Low, Mid, High };
struct NoiseShape {
    float length;       // seconds, ends with a short fade
    float attack;       // seconds of linear rise
    float decay;        // time constant of the fall
    float fromHz, toHz; // the cutoff or centre glides exponentially between these over `length`
    float q = 0.707f;
    Band band = Band::Mid;
};
void addNoise(Mono& out, Rng& rng, float at, const NoiseShape& shape, float gain);

// A struck metal part: a short tick ringing a few narrow resonances (Hz), each decaying over `ring`.
void addClack(Mono& out, Rng& rng, float at, std::initializer_list<float> modes, float ring, float gain);

struct Partial {
    float ratio, gain, decay;
};
// Decaying sine partials over a fundamental: bells, pings, chimes.
void addPartials(Mono& out, float at, float hz, std::initializer_list<Partial> partials, float gain);

enum class Wave { Sine, Square, Saw, Triangle };
struct ToneShape {
    float length, attack, release;
    Wave wave = Wave::Sine;
    float toHz = 0.0f;      // 0: steady pitch, else a linear glide to here over the length
    float lowpassHz = 0.0f; // 0: none
    float vibratoHz = 0.0f, vibratoCents = 0.0f;
};
void addTone(Mono& out, float at, float hz, const ToneShape& shape, float gain);

// Short feedback echo, mono, for UI sounds that want a little space.
void addEcho(Mono& s, float delaySeconds, float feedback, float mix);

} // namespace assetgen::audio::fx
