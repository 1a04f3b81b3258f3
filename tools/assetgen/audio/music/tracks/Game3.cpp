// music_game3: D harmonic minor, 116 bpm. A heavy half-time shuffle on triplets, a growling bass.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Sets up a song on a twelve-step bar, with three steps to each of the four beats. The shuffle is
// written into the grid itself, and that is why swing is zero: adding more would bend a rhythm
// that is already uneven. Drums, bass, lead and arpeggio all use twelve entries a bar, so a
// sixteen-step pattern copied from elsewhere would not line up. Four sections of 4, 8, 4 and 4
// bars reuse the locals, with the third as the contrast.
Song bonesShuffle() {
    // Twelve steps a bar: triplet eighths, beats on 0, 3, 6, 9.
    const Groove lope{.kick = "X....x......", .snare = "......X.....", .hat = "x.xx.xx.xx.x"};
    // The snare on step 6 is beat three, which gives the half-time feel, and the soft hit on 11
    // leads back to the next bar. The open hit on 9 shares its step with the last kick.
    const Groove stomp{
        .kick = "X....x...x..", .snare = "......X....o", .hat = "x.xx.xx.xx.x", .open = ".........x.."};
    // The snare moves to steps 3 and 9, beats two and four, so the section feels twice as fast at
    // the same tempo.
    const Groove back{.kick = "X.....X.....", .snare = "...X.....X..", .ride = "x.xx.xx.xx.x"};
    // Notes start on steps 0, 2, 3, 5, 6, 8, 9 and 11, the first and last third of each beat.
    // These are the very steps of the hat and ride patterns, so moving a note here loosens the
    // bass from the cymbals.
    const char* bass = "0 - 0 0 - 7 0 - 0 4 - 2";
    // The same four bars also stand, written out, as the second half of the eight-bar lead, so a
    // change has to be made in both places. Here bar two, "9 - - 7 - 5 4 - - 2 - -", falls on
    // chord 0 instead of chord 5; 9, 7, 4 and 2 are all tones of chord 0, so it still fits.
    const char* answer = "7 - - 7 - 8 9 - - 7 - - | 9 - - 7 - 5 4 - - 2 - - | 3 - - 5 - 7 5 - - 3 - - | "
                         "6 - - - - - 4 - - - - -";
    // Chord 4 closes every section. In harmonic minor its third is degree 6, a semitone below the
    // tonic, which pulls back towards chord 0. The fill's toms on steps 6, 8 and 10 are two steps
    // apart and so cut across the three-step beat.
    return {
        .name = "music_game3",
        .bpm = 116,
        .tonic = 38,
        .mode = Mode::Harmonic,
        .swing = 0.0f,
        .sections =
            {
                {.bars = 4,
                 .chords = "0 0 3 4",
                 .groove = lope,
                 .bass = bass,
                 .arp = "0 2 4 7 4 2 0 2 4 7 4 2",
                 .crash = true},
                {.bars = 8,
                 .chords = "0 5 3 4",
                 .groove = stomp,
                 .bass = bass,
                 .lead = "4 - - 4 - 3 4 - - 7 - - | 5 - - 4 - 3 2 - - 0 - - | 3 - - 2 - 3 5 - - 3 - - | "
                         "4 - - - - - 6 - - 4 - - | 7 - - 7 - 8 9 - - 7 - - | 9 - - 7 - 5 4 - - 2 - - | "
                         "3 - - 5 - 7 5 - - 3 - - | 6 - - - - - 4 - - - - -",
                 .crash = true},
                {.bars = 4,
                 .chords = "5 3 5 4",
                 .groove = back,
                 .bass = "0 - - 0 - - 0 - - 4 - -",
                 .lead = "5 - - - - - - - - 4 - - | 3 - - - - - 2 - - 3 - - | 5 - - - - - 7 - - 9 - - | "
                         "8 - - - - - 6 - - 4 - -",
                 .crash = true},
                {.bars = 4,
                 .chords = "0 0 3 4",
                 .groove = stomp,
                 .bass = bass,
                 .lead = answer,
                 .crash = true},
            },
        .fill = {.kick = "X....x..x.x.",
                 .snare = "......X.XXXX",
                 .hat = "x.xx.x......",
                 .open = ".",
                 .tom = "......h.m.l."},
        .kit = {.kickFrom = 120,
                .kickTo = 44,
                .kickDecay = 0.35f,
                .snareHz = 200,
                .snareDecay = 0.18f,
                .snareTone = 0.6f,
                .hatPitch = 0.8f},
        .bass = {.cutoff = 180, .envAmount = 3.0f, .envDecay = 0.2f, .resonance = 1.6f, .drive = 3.0f},
        .lead = {.wave = Wave::Square,
                 .cutoff = 2000,
                 .envAmount = 1.0f,
                 .attack = 0.02f,
                 .release = 0.15f,
                 .vibratoCents = 25.0f,
                 .vibratoHz = 5.0f,
                 .glide = 0.03f},
        .pad = {.cutoff = 1000, .attack = 0.5f, .release = 1.0f},
        .arp = {.wave = Wave::Organ, .cutoff = 2400, .decay = 0.15f},
        .mix = {.kick = 1.1f,
                .drums = 0.9f,
                .bass = 1.1f,
                .pad = 0.9f,
                .arp = 0.8f,
                .reverb = 0.35f,
                .pump = 0.3f},
        .leadOctave = 2,
        .arpOctave = 2,
    };
}

} // namespace assetgen::audio::music::tracks
