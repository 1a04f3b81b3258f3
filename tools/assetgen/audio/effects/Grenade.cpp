// The grenade in hand and in flight: the pin, the throw, the bounce.
#include "audio/effects/Layers.h"
#include "audio/effects/Recipes.h"

namespace assetgen::audio::fx {

Mono grenadePin() {
    Rng rng(300);
    Mono s = silence(0.55f);
    // The ring scrapes off, the spring lever pings high.
    addNoise(s, rng, 0.0f, {0.03f, 0.001f, 0.008f, 5500, 5500, 0.8f, Band::High}, 0.35f);
    addPartials(s, 0.02f, 2900.0f,
                {{1.0f, 1.0f, 0.14f}, {1.58f, 0.6f, 0.1f}, {2.41f, 0.45f, 0.07f}, {3.1f, 0.3f, 0.05f}}, 0.5f);
    return s;
}

Mono grenadeThrow() {
    Rng rng(301);
    Mono s = silence(0.45f);
    // Air past the arm: a swell of noise whose band rises as the arm comes over.
    addNoise(s, rng, 0.0f, {0.45f, 0.17f, 0.1f, 450, 1700, 1.4f, Band::Mid}, 1.0f);
    addNoise(s, rng, 0.05f, {0.35f, 0.14f, 0.08f, 1200, 3400, 1.8f, Band::Mid}, 0.4f);
    return s;
}

Mono grenadeBounce() {
    Rng rng(302);
    Mono s = silence(0.2f);
    // Cast iron on earth: a dull knock with a faint rattle of the lever.
    addThump(s, 0.002f, 260.0f, 150.0f, 0.008f, 0.03f, 1.0f);
    addNoise(s, rng, 0.0f, {0.06f, 0.0005f, 0.012f, 1500, 600, 0.7f, Band::Low}, 0.6f);
    addClack(s, rng, 0.004f, {2200, 3300}, 0.018f, 0.12f);
    return s;
}

} // namespace assetgen::audio::fx
