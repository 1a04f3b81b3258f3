// Voices: the player's grunts, the zombies' groans and their death cries.
#include "audio/effects/FormantVoice.h"
#include "audio/effects/Layers.h"
#include "audio/effects/Recipes.h"

#include <array>

namespace assetgen::audio::fx {

namespace {

// Ten groans: pitch (70..140 Hz), length (0.6..1.4 s) and vowel set each one apart.
const std::array<Throat, 10> kGroans = {{
    {.length = 1.1f, .fromHz = 95, .toHz = 80, .from = vowel::O, .to = vowel::U, .tract = 0.9f,
     .wanderSemitones = 1.2f, .wanderHz = 2.5f, .growl = 0.4f, .swellAt = 0.35f, .seed = 11},
    {.length = 0.8f, .fromHz = 120, .toHz = 100, .from = vowel::A, .to = vowel::O, .pulseWidth = 0.3f,
     .wanderSemitones = 1.0f, .wanderHz = 4.0f, .growl = 0.25f, .seed = 12},
    {.length = 1.4f, .fromHz = 75, .toHz = 70, .from = vowel::U, .to = vowel::O, .tract = 0.85f,
     .wanderSemitones = 1.5f, .wanderHz = 1.8f, .growl = 0.5f, .attack = 0.15f, .swellAt = 0.5f, .seed = 13},
    {.length = 0.6f, .fromHz = 140, .toHz = 105, .from = vowel::AE, .to = vowel::A, .pulseWidth = 0.2f,
     .wanderSemitones = 0.8f, .wanderHz = 6.0f, .growl = 0.6f, .breath = 0.25f, .attack = 0.02f, .seed = 14},
    {.length = 1.2f, .fromHz = 85, .toHz = 95, .from = vowel::ER, .to = vowel::A, .wanderSemitones = 1.3f,
     .wanderHz = 3.0f, .growl = 0.35f, .swellAt = 0.6f, .seed = 15},
    {.length = 1.0f, .fromHz = 110, .toHz = 75, .bend = 1.6f, .from = vowel::A, .to = vowel::U,
     .wanderSemitones = 1.0f, .wanderHz = 3.5f, .growl = 0.3f, .seed = 16},
    {.length = 1.3f, .fromHz = 70, .toHz = 85, .from = vowel::UH, .to = vowel::ER, .tract = 0.8f,
     .pulseWidth = 0.35f, .wanderSemitones = 1.8f, .wanderHz = 2.2f, .growl = 0.55f, .swellAt = 0.45f,
     .seed = 17},
    {.length = 0.7f, .fromHz = 130, .toHz = 120, .from = vowel::I, .to = vowel::E, .wanderSemitones = 0.7f,
     .wanderHz = 5.0f, .growl = 0.2f, .breath = 0.35f, .attack = 0.03f, .seed = 18},
    {.length = 0.9f, .fromHz = 100, .toHz = 90, .from = vowel::O, .to = vowel::A, .pulseWidth = 0.25f,
     .wanderSemitones = 1.1f, .wanderHz = 3.0f, .growl = 0.45f, .seed = 19},
    {.length = 1.2f, .fromHz = 90, .toHz = 70, .bend = 1.4f, .from = vowel::E, .to = vowel::U,
     .tract = 0.92f, .wanderSemitones = 1.4f, .wanderHz = 2.8f, .growl = 0.4f, .swellAt = 0.25f,
     .seed = 20},
}};

// Five death cries: shorter, starting higher and falling away early, with a wet rasp.
const std::array<Throat, 5> kDeaths = {{
    {.length = 0.6f, .fromHz = 160, .toHz = 65, .bend = 0.6f, .from = vowel::A, .to = vowel::U,
     .wanderSemitones = 0.6f, .wanderHz = 7.0f, .growl = 0.5f, .breath = 0.2f, .attack = 0.01f,
     .release = 0.25f, .swellAt = 0.1f, .seed = 31},
    {.length = 0.75f, .fromHz = 140, .toHz = 55, .bend = 0.7f, .from = vowel::AE, .to = vowel::O,
     .pulseWidth = 0.3f, .wanderSemitones = 0.8f, .wanderHz = 6.0f, .growl = 0.6f, .breath = 0.2f,
     .attack = 0.01f, .release = 0.3f, .swellAt = 0.12f, .seed = 32},
    {.length = 0.45f, .fromHz = 185, .toHz = 80, .bend = 0.8f, .from = vowel::E, .to = vowel::UH,
     .wanderSemitones = 0.5f, .wanderHz = 8.0f, .growl = 0.3f, .breath = 0.15f, .attack = 0.008f,
     .release = 0.18f, .swellAt = 0.08f, .seed = 33},
    {.length = 0.8f, .fromHz = 120, .toHz = 50, .bend = 0.55f, .from = vowel::O, .to = vowel::U,
     .tract = 0.85f, .wanderSemitones = 1.0f, .wanderHz = 9.0f, .growl = 0.8f, .breath = 0.3f,
     .attack = 0.015f, .release = 0.35f, .swellAt = 0.1f, .seed = 34},
    {.length = 0.55f, .fromHz = 150, .toHz = 70, .bend = 0.65f, .from = vowel::A, .to = vowel::ER,
     .pulseWidth = 0.2f, .wanderSemitones = 0.7f, .wanderHz = 7.5f, .growl = 0.55f, .breath = 0.2f,
     .attack = 0.01f, .release = 0.22f, .swellAt = 0.1f, .seed = 35},
}};

} // namespace

// Only variant 2 selects the harsher shape; any other number gets the first one. The number also
// feeds both seeds, so variant 1 uses 41 for the voice and 51 for the noise, while variant 2 uses
// 42 and 52.
Mono playerGrunt(int variant) {
    // A short pained "uh" and a harsher "agh", each with an exhale.
    const bool second = variant == 2;
    // Both shapes fall in pitch, from 150 to 110 Hz or from 175 to 120 Hz, and the second is
    // longer and growls more. Designated initialisers must follow the order in which Throat
    // declares its fields, so a new one has to go in its proper place. Fields left out here, such
    // as tract and pulseWidth, keep the defaults of Throat.
    Throat t{.length = second ? 0.36f : 0.28f,
             .fromHz = second ? 175.0f : 150.0f,
             .toHz = second ? 120.0f : 110.0f,
             .bend = 0.7f,
             .from = second ? vowel::A : vowel::UH,
             .to = second ? vowel::UH : vowel::U,
             .wanderSemitones = 0.3f,
             .wanderHz = 8.0f,
             .growl = second ? 0.25f : 0.1f,
             .breath = 0.15f,
             .attack = 0.012f,
             .release = 0.12f,
             .swellAt = 0.12f,
             .seed = uint64_t(40 + variant)};
    Mono s = throat(t);
    // The noise has its own generator, seeded apart from the voice, so changing the voice's seed
    // leaves the noise sequence as it was.
    Rng rng(uint64_t(50 + variant));
    // The exhale takes its length from t.length, so it follows the voice if that is retimed. It
    // sinks from 1800 to 900 Hz, and the gain of 0.05 keeps it far beneath the voice.
    addNoise(s, rng, 0.0f, {t.length, 0.005f, 0.08f, 1800, 900, 1.0f, Band::Mid}, 0.05f);
    return s;
}

// Variants count from 1 while the table counts from 0, so variant 3 picks kGroans[2], the 1.4 s
// groan with seed 13. The variant must lie between 1 and 10, because operator[] does not check its
// index. Adding a groan means raising the array size as well as the range callers use.
Mono zombieGroan(int variant) { return throat(kGroans[std::size_t(variant - 1)]); }

// Works like zombieGroan but accepts only 1 to 5: variant 3 picks kDeaths[2], the shortest cry at
// 0.45 s, falling from 185 to 80 Hz. The seed is part of each table row, so reordering rows
// changes which number gives which cry but not the recipe of the cry itself.
Mono zombieDeath(int variant) { return throat(kDeaths[std::size_t(variant - 1)]); }

} // namespace assetgen::audio::fx
