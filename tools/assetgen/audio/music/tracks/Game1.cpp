// music_game1: A minor, 128 bpm. Four on the floor, a pumping octave bass and a bright saw lead.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// The sections add up to 4 + 8 + 4 + 4 = 20 bars; at 128 bpm a bar lasts 1.875 s, so the loop runs
// 37.5 s. Changing a bar count or the tempo changes the length of the file.
Song graveyardShift() {
    const Groove intro{.kick = "X...x...X...x...",
                       .clap = "....x.......x...",
                       .hat = "x.x.x.x.x.x.x.x.",
                       .open = "..x...x...x...x."};
    // The second kick near the bar's end, on step 14, pushes into the next bar, and ghosted hats
    // fill in the sixteenths between the hits.
    const Groove drive{.kick = "X...x...X...x.x.",
                       .snare = "....X.......X...",
                       .hat = "xoxoxoxoxoxoxoxo",
                       .open = "..x...x...x...x."};
    // A single snare on step 8, the middle of the bar, makes the beat feel half as fast at the
    // same tempo.
    const Groove half{.kick = "X.......x.x.....", .snare = "........X.......", .ride = "x.x.x.x.x.x.x.x."};
    // Eight tokens make a grid of eighths. Step 7 is the octave above the chord root, so one text
    // serves each chord: on degree 5 it plays 41 and 53.
    const char* pump = "0 0 7 0 0 0 7 0";
    // The two joined strings of the second section's lead make eight bars, one for each bar of the
    // section. In the fill, the "." row silences the open hat, whereas an empty row would keep the
    // section's own.
    return {
        .name = "music_game1",
        .bpm = 128,
        .tonic = 33,
        .mode = Mode::Aeolian,
        .swing = 0.0f,
        .sections =
            {
                {.bars = 4,
                 .chords = "0 5 2 6",
                 .groove = intro,
                 .bass = pump,
                 .arp = "0 4 7 4 9 4 7 4 0 4 7 4 9 4 7 4",
                 .crash = true},
                {.bars = 8,
                 .chords = "0 5 2 6",
                 .groove = drive,
                 .bass = pump,
                 .lead = "4 - 4 - 7 - 4 2 | 2 - 0 - 2 3 2 0 | 4 - 2 - 6 - 4 - | 3 - - 1 -1 - . . | "
                         "4 - 4 - 7 - 8 7 | 9 - 7 - 5 - 7 - | 6 - 4 - 2 - 4 6 | 8 - - - 6 - 4 3",
                 .crash = true},
                {.bars = 4,
                 .chords = "3 3 4 4",
                 .groove = half,
                 .bass = "0 - - 0 - - 0 -",
                 .lead = "7 - - - 5 - - - | 3 - 5 - 7 - 9 - | 8 - - - 6 - - - | 4 - 6 - 8 - 10 -",
                 .arp = "0 4 7 4 0 4 7 4 0 4 7 4 0 4 7 4",
                 .crash = true},
                {.bars = 4,
                 .chords = "0 5 2 6",
                 .groove = drive,
                 .bass = pump,
                 .lead = "4 - 4 - 7 - 8 7 | 9 - 7 - 5 - 7 - | 6 - 4 - 2 - 4 6 | 8 - - - . . . .",
                 .crash = true},
            },
        .fill = {.kick = "X...x...x.x.x.x.",
                 .snare = "....X...oxoxXxXx",
                 .hat = "x.x.x.x.........",
                 .open = ".",
                 .tom = "........h.m.l.l."},
        .kit = {},
        .bass = {},
        .lead = {},
        .pad = {},
        .arp = {},
        .mix = {},
    };
}

} // namespace assetgen::audio::music::tracks
