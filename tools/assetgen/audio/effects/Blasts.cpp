// Explosions: a crack, a falling thump and a low rumble under 200 Hz, with debris crackling through it.
#include "audio/effects/Layers.h"
#include "audio/effects/Recipes.h"

namespace assetgen::audio::fx {

namespace {

struct Blast {
    float length;   // seconds
    float rumbleHz; // the rumble's low-pass starts here and sinks to a third of it
    float subHz;    // where the thump settles
    float thump;    // gain of the thump
    int debris;     // crackles in the tail
    uint64_t seed;
};

void addDebris(Mono& s, Rng& rng, const Blast& b) {
    for (int k = 0; k < b.debris; ++k) {
        const float at = rng.range(0.03f, b.length * 0.55f);
        const float hz = rng.range(900.0f, 3500.0f);
        const float fade = 1.0f - at / b.length;
        addNoise(s, rng, at, {0.02f, 0.0005f, 0.004f, hz, hz, 2.0f, Band::Mid}, 0.35f * fade * fade);
    }
}

Mono blast(const Blast& b) {
    Rng rng(b.seed);
    Mono s = silence(b.length);
    addNoise(s, rng, 0.0f, {0.015f, 0.0003f, 0.004f, 7000, 2500, 0.5f, Band::High}, 1.0f);
    addNoise(s, rng, 0.0f, {0.05f, 0.0005f, 0.012f, 5000, 1500, 0.6f, Band::Low}, 0.8f);
    addThump(s, 0.002f, 120.0f, b.subHz, 0.04f, b.length * 0.14f, b.thump);
    addNoise(s, rng, 0.004f, {b.length, 0.012f, b.length * 0.3f, b.rumbleHz, b.rumbleHz / 3, 0.9f, Band::Low},
             5.0f);
    addNoise(s, rng, 0.002f, {b.length * 0.45f, 0.003f, b.length * 0.08f, 1400, 300, 0.6f, Band::Mid}, 0.6f);
    addDebris(s, rng, b);
    saturate(s, 1.6f);
    return s;
}

} // namespace

Mono explosionSmall(int variant) {
    return blast({0.6f, variant == 1 ? 200.0f : 170.0f, variant == 1 ? 52.0f : 58.0f, 0.9f, 6,
                  uint64_t(200 + variant)});
}

Mono explosionBig(int variant) {
    return blast({1.2f, variant == 1 ? 180.0f : 150.0f, variant == 1 ? 45.0f : 48.0f, 1.2f, 12,
                  uint64_t(210 + variant)});
}

Mono grenadeBlast() {
    // A big blast with a deeper, longer thump and a second sub-bass swell.
    Mono s = blast({1.4f, 160.0f, 38.0f, 1.6f, 16, 220});
    addThump(s, 0.01f, 70.0f, 34.0f, 0.1f, 0.3f, 0.6f);
    return s;
}

Mono headBurst() {
    Rng rng(230);
    Mono s = silence(0.35f);
    // The pop, a resonant squelch sweeping down, then droplets landing.
    addThump(s, 0.0f, 700.0f, 160.0f, 0.012f, 0.03f, 1.0f);
    addNoise(s, rng, 0.0f, {0.16f, 0.001f, 0.04f, 2200, 350, 3.0f, Band::Mid}, 1.4f);
    addNoise(s, rng, 0.003f, {0.25f, 0.004f, 0.06f, 900, 200, 1.5f, Band::Low}, 0.8f);
    for (int k = 0; k < 6; ++k) {
        const float hz = rng.range(1200.0f, 2600.0f);
        addThump(s, rng.range(0.05f, 0.25f), hz, hz * 0.55f, 0.008f, 0.008f, 0.18f);
    }
    return s;
}

} // namespace assetgen::audio::fx
