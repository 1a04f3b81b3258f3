// Menus and rewards: tonal, clean sounds that read apart from the gore.
#include "audio/dsp/Oscillator.h"
#include "audio/effects/Layers.h"
#include "audio/effects/Recipes.h"

#include <array>

namespace assetgen::audio::fx {

namespace {

// A soft bell: a few inharmonic sine partials.
void addBell(Mono& s, float at, float hz, float decay, float gain) {
    addPartials(s, at, hz,
                {{1.0f, 1.0f, decay},
                 {2.0f, 0.45f, decay * 0.6f},
                 {3.01f, 0.25f, decay * 0.35f},
                 {4.2f, 0.15f, decay * 0.25f},
                 {5.43f, 0.08f, decay * 0.15f}},
                gain);
}

// A brassy note: saw through a low-pass, with vibrato.
void addBrass(Mono& s, float at, float note, float length, float gain) {
    addTone(s, at, midiToHz(note),
            {length, 0.012f, length * 0.5f, Wave::Saw, 0.0f, 3200.0f, 5.5f, length > 0.3f ? 18.0f : 0.0f},
            gain);
}

} // namespace

Mono buttonTap() {
    Mono s = silence(0.07f);
    addTone(s, 0.0f, 1250.0f, {0.06f, 0.002f, 0.055f, Wave::Sine, 900.0f}, 1.0f);
    addTone(s, 0.0f, 2500.0f, {0.025f, 0.001f, 0.024f, Wave::Sine}, 0.15f);
    return s;
}

Mono disabledBuzz() {
    Mono s = silence(0.28f);
    // Two detuned low saws beating against each other: a "no".
    addTone(s, 0.0f, 98.0f, {0.26f, 0.006f, 0.06f, Wave::Saw, 0.0f, 900.0f}, 1.0f);
    addTone(s, 0.0f, 103.5f, {0.26f, 0.006f, 0.06f, Wave::Square, 0.0f, 700.0f}, 0.6f);
    return s;
}

Mono itemPickup() {
    Mono s = silence(0.3f);
    // E6 then B6: a bright rise.
    for (int k = 0; k < 2; ++k) {
        const float at = 0.07f * float(k), hz = midiToHz(k == 0 ? 88.0f : 95.0f);
        addTone(s, at, hz, {0.12f, 0.003f, 0.1f, Wave::Square, 0.0f, 6000.0f}, 0.5f);
        addTone(s, at, hz * 2.0f, {0.1f, 0.002f, 0.09f, Wave::Sine}, 0.3f);
    }
    addEcho(s, 0.085f, 0.3f, 0.3f);
    return s;
}

Mono achievementFanfare() {
    Mono s = silence(1.1f);
    // C major climbing to the octave, the last note held with vibrato and a bell on top.
    const std::array<float, 4> notes = {72, 76, 79, 84};
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const bool last = k + 1 == notes.size();
        addBrass(s, 0.085f * float(k), notes[k], last ? 0.75f : 0.14f, last ? 0.9f : 0.7f);
        addBrass(s, 0.085f * float(k), notes[k] - 12.0f, last ? 0.75f : 0.14f, 0.3f);
    }
    addBell(s, 0.255f, midiToHz(96.0f), 0.25f, 0.25f);
    addEcho(s, 0.12f, 0.25f, 0.2f);
    return s;
}

Mono multikillStinger() {
    Rng rng(400);
    Mono s = silence(0.6f);
    // "Da-DAM": a short power-chord stab and a bigger one a fourth up, both on a kick.
    const std::array<float, 2> roots = {45, 50};
    for (std::size_t k = 0; k < 2; ++k) {
        const float at = 0.11f * float(k), len = k == 0 ? 0.09f : 0.45f;
        for (float interval : {0.0f, 7.0f, 12.0f})
            addTone(s, at, midiToHz(roots[k] + interval),
                    {len, 0.004f, len * 0.7f, Wave::Saw, 0.0f, k == 0 ? 2500.0f : 4000.0f}, 0.35f);
        addThump(s, at, 160.0f, 55.0f, 0.01f, 0.05f, 0.9f);
    }
    addNoise(s, rng, 0.11f, {0.45f, 0.002f, 0.09f, 9000, 5000, 0.7f, Band::High}, 0.3f);
    return s;
}

Mono cleanStageChime() {
    Mono s = silence(1.3f);
    // G major up two octaves, bells overlapping.
    const std::array<float, 5> notes = {79, 83, 86, 91, 95};
    for (std::size_t k = 0; k < notes.size(); ++k)
        addBell(s, 0.075f * float(k), midiToHz(notes[k]), k + 1 == notes.size() ? 0.4f : 0.25f, 0.5f);
    addEcho(s, 0.15f, 0.3f, 0.25f);
    return s;
}

} // namespace assetgen::audio::fx
