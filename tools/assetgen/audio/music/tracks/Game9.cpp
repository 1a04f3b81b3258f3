// music_game9: F phrygian, 145 bpm. Industrial: machine kick and claps, a distorted pulse riff.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Composes a song from rigid repeated patterns, with a riff that is stated low and then again an
// octave higher. Two drum grids drive the bar with a kick on all four beats, and a third replaces
// cymbals with toms for the slower middle section. The same bass line runs under every section but
// that one. All bass and lead bars have sixteen entries to match the drum steps, and the 20 bars
// last about 33 seconds at 145 bpm.
Song ironCoffin() {
    // The hat keeps to the off-beats 2, 6, 10 and 14, and the one tom hit on 14 falls together
    // with the last of them.
    const Groove machine{.kick = "X...X...X...X...",
                         .clap = "....X.......X...",
                         .hat = "..x...x...x...x.",
                         .tom = "..............m."};
    // Extra kicks on 3, 11 and 14 push into the beats around them. The snare has just two
    // lower-case hits, on 12 and 14, because the clap carries beats two and four.
    const Groove grind{.kick = "X..xX...X..xX.x.",
                       .snare = "............o.o.",
                       .clap = "....X.......X...",
                       .hat = "xoxoxoxoxoxoxoxo"};
    // Six tom hits in a 3-3-2 grouping, m in the first half and l in the second, move across a
    // plain kick and snare. No cymbal field is set.
    const Groove tribal{.kick = "X.......X.......", .snare = "....X.......X...", .tom = "m..m..m.l..l..l."};
    // Every kick step of the grind pattern (0, 3, 4, 8, 11, 12, 14) has a bass note here, so the
    // two strike together. The 1 on step 12 rubs against the root, a semitone above it when the
    // chord is 0.
    const char* bass = "0 0 . 0 0 . 0 . 0 0 . 0 1 . 0 .";
    // In the long lead, bars five to seven are bars one to three plus 7: 0 0 1 0 4 2 becomes 7 7 8
    // 7 11 9, the same notes an octave up, and -1 becomes 6. Keep that offset when editing either
    // half. The last section reuses the higher three bars, but its final chord is 1 instead of 0,
    // so the closing bar walks down 8 5 3 1, all tones of chord 1. Vibrato is set to zero
    // outright, as an omitted field would take its default instead.
    return {
        .name = "music_game9",
        .bpm = 145,
        .tonic = 29,
        .mode = Mode::Phrygian,
        .swing = 0.0f,
        .sections =
            {
                {.bars = 4, .chords = "0 0 1 0", .groove = machine, .bass = bass, .crash = true},
                {.bars = 8,
                 .chords = "0 1 6 0",
                 .groove = grind,
                 .bass = bass,
                 .lead = "0 . 0 . 1 . 0 . 4 . . . 2 . . . | 1 . 1 . 3 . 1 . 5 . . . 3 . . . | "
                         "-1 . -1 . 1 . -1 . 3 . . . 1 . . . | 0 . 0 . 2 . 4 . 7 - - - - - . . | "
                         "7 . 7 . 8 . 7 . 11 . . . 9 . . . | 8 . 8 . 10 . 8 . 12 . . . 10 . . . | "
                         "6 . 6 . 8 . 6 . 10 . . . 8 . . . | 7 - - - 4 - - - 2 - 1 - 0 - . .",
                 .crash = true},
                {.bars = 4,
                 .chords = "3 3 1 1",
                 .groove = tribal,
                 .bass = "0 - - - - - - - 0 - - - 0 - 0 -",
                 .lead = "3 - - - - - - - 5 - - - 7 - - - | 8 - - - 7 - - - 5 - - - 3 - - - | "
                         "1 - - - - - - - 3 - - - 5 - - - | 8 - - - 7 - - - 5 - - - 1 - - -",
                 .crash = true},
                {.bars = 4,
                 .chords = "0 1 6 1",
                 .groove = grind,
                 .bass = bass,
                 .lead = "7 . 7 . 8 . 7 . 11 . . . 9 . . . | 8 . 8 . 10 . 8 . 12 . . . 10 . . . | "
                         "6 . 6 . 8 . 6 . 10 . . . 8 . . . | 8 - - - 5 - - - 3 - - - 1 - . .",
                 .crash = true},
            },
        .fill = {.kick = "X..xX..xX.xxXxxx",
                 .snare = "........XoXoXXXX",
                 .clap = ".",
                 .hat = "xoxoxoxo........"},
        .kit = {.kickFrom = 200,
                .kickTo = 45,
                .kickDecay = 0.22f,
                .kickClick = 0.9f,
                .snareHz = 240,
                .snareBright = 1.3f,
                .hatPitch = 1.3f,
                .tomHz = 80},
        .bass = {.wave = Wave::Pulse,
                 .cutoff = 350,
                 .envAmount = 3.0f,
                 .envDecay = 0.07f,
                 .resonance = 1.6f,
                 .drive = 4.0f,
                 .length = 0.75f},
        .lead = {.wave = Wave::Pulse,
                 .cutoff = 3500,
                 .envAmount = 1.5f,
                 .envDecay = 0.12f,
                 .resonance = 2.0f,
                 .attack = 0.003f,
                 .release = 0.04f,
                 .vibratoCents = 0.0f,
                 .glide = 0.005f,
                 .pulseWidth = 0.15f},
        .pad = {.cutoff = 800, .attack = 0.4f, .release = 0.8f},
        .arp = {},
        .mix = {.kick = 1.1f,
                .drums = 1.0f,
                .bass = 1.1f,
                .lead = 0.9f,
                .pad = 0.9f,
                .reverb = 0.25f,
                .delay = 0.3f,
                .pump = 0.4f},
    };
}

} // namespace assetgen::audio::music::tracks
