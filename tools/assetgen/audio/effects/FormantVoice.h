#pragma once
// A throat: a buzzy glottal source through three formant filters, for grunts, groans and death cries.
#include "audio/dsp/Signal.h"

#include <cstdint>

namespace assetgen::audio::fx {

struct Vowel {
    float f1, f2, f3; // formant centres in Hz
};

namespace vowel {
inline constexpr Vowel A{730, 1090, 2440};  // "ah"
inline constexpr Vowel O{570, 840, 2410};   // "aw"
inline constexpr Vowel U{300, 870, 2240};   // "oo"
inline constexpr Vowel UH{520, 1190, 2390}; // "uh"
inline constexpr Vowel E{530, 1840, 2480};  // "eh"
inline constexpr Vowel ER{490, 1350, 1690}; // "er"
inline constexpr Vowel AE{660, 1720, 2410}; // "a" as in "cat"
inline constexpr Vowel I{390, 1990, 2550};  // "ih"
} // namespace vowel

struct Throat {
    float length;                 // seconds
    float fromHz, toHz;           // pitch contour, gliding exponentially
    float bend = 1.0f;            // >1 holds the start pitch longer, <1 falls early
    Vowel from, to;               // the mouth opens or closes between these
    float tract = 1.0f;           // formant scale: below 1 is a bigger, darker throat
    float pulseWidth = 0.0f;      // 0: saw source, else a pulse of this width
    float wanderSemitones = 0.5f; // slow pitch drift
    float wanderHz = 3.0f;
    float growl = 0.0f;   // 0..1 of a sub-octave rasp
    float breath = 0.1f;  // noise in the source
    float attack = 0.05f; // seconds
    float release = 0.2f; // seconds of fade at the end
    float swellAt = 0.3f; // where the loudness peaks, as a fraction of the length
    uint64_t seed = 1;
};

Mono throat(const Throat& spec);

} // namespace assetgen::audio::fx
