// The pump shotgun: the blast, the pump's two clacks, shell loading and the empty clicks.
#include "audio/effects/Layers.h"
#include "audio/effects/Recipes.h"

namespace assetgen::audio::fx {

Mono shotgunShot() {
    Rng rng(101);
    Mono s = silence(0.45f);
    // The muzzle crack: 2 ms of bright noise.
    addNoise(s, rng, 0.0f, {0.003f, 0.0002f, 0.0012f, 2500, 2500, 0.6f, Band::High}, 1.2f);
    // The thump in the chest: 140 Hz falling to 62 Hz, gone after about 120 ms.
    addThump(s, 0.0f, 140.0f, 62.0f, 0.012f, 0.038f, 1.1f);
    // Low body of the blast, then the band-passed tail that gives the room.
    addNoise(s, rng, 0.0f, {0.12f, 0.001f, 0.03f, 1200, 250, 0.7f, Band::Low}, 1.0f);
    addNoise(s, rng, 0.001f, {0.32f, 0.002f, 0.08f, 1600, 500, 0.9f, Band::Mid}, 1.4f);
    saturate(s, 3.0f);
    return s;
}

Mono shotgunPump() {
    Rng rng(102);
    Mono s = silence(0.32f);
    // Back: the fore-end hits its stop; a short slide; forward: the bolt locks.
    addClack(s, rng, 0.01f, {1750, 2900, 4300, 6100}, 0.022f, 0.8f);
    addThump(s, 0.01f, 420.0f, 260.0f, 0.008f, 0.014f, 0.5f);
    addNoise(s, rng, 0.025f, {0.09f, 0.02f, 0.05f, 2500, 4200, 1.5f, Band::Mid}, 0.25f);
    addClack(s, rng, 0.13f, {1500, 2600, 3900, 5400}, 0.028f, 1.0f);
    addThump(s, 0.13f, 380.0f, 220.0f, 0.008f, 0.018f, 0.6f);
    return s;
}

Mono shotgunReload() {
    Rng rng(103);
    Mono s = silence(0.3f);
    // The shell slides into the tube, then clicks past the latch.
    addNoise(s, rng, 0.0f, {0.14f, 0.06f, 0.05f, 1100, 3200, 2.0f, Band::Mid}, 0.5f);
    addClack(s, rng, 0.14f, {1100, 1900, 2700}, 0.02f, 0.9f);
    addThump(s, 0.14f, 600.0f, 350.0f, 0.006f, 0.012f, 0.5f);
    return s;
}

Mono shotgunFull() {
    Rng rng(104);
    Mono s = silence(0.26f);
    // A shell that will not go in: a dull blocked clack and a short rattle back.
    addClack(s, rng, 0.0f, {900, 1450, 2300}, 0.03f, 1.0f);
    addThump(s, 0.0f, 260.0f, 140.0f, 0.01f, 0.03f, 0.9f);
    addClack(s, rng, 0.07f, {800, 1300}, 0.018f, 0.45f);
    addThump(s, 0.07f, 200.0f, 120.0f, 0.01f, 0.02f, 0.4f);
    return s;
}

Mono noAmmo() {
    Rng rng(105);
    Mono s = silence(0.08f);
    // The hammer falls on nothing: a dry tick with no ring.
    addClack(s, rng, 0.0f, {3200, 4700}, 0.005f, 1.0f);
    addThump(s, 0.0f, 1400.0f, 900.0f, 0.003f, 0.004f, 0.4f);
    return s;
}

} // namespace assetgen::audio::fx
