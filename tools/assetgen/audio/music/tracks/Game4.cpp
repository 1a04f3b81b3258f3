// music_game4: C minor, 150 bpm. Fast punk: a d-beat, straight eighth bass and power chords.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Assembles a song whose drive comes from the drum grids and a repeated-note bass. The four
// sections run 4, 8, 8 and 4 bars, 24 in all, or 96 beats and 38.4 seconds at 150 bpm. Bass and
// lead use eight entries to a bar against sixteen drum steps, so one entry covers two steps. Two
// of the drum grids keep the snare on beats two and four; the third halves the feel for the middle
// section.
Song shovelPunk() {
    // Kicks on 0, 2, 8 and 10 with the snare on 4 and 12 form a half-bar cell played twice.
    const Groove dbeat{.kick = "X.x.....X.x.....", .snare = "....X.......X...", .hat = "x.x.x.x.x.x.x.x."};
    // Adds kicks on 6 and 14, just ahead of where the next half of the bar starts, and moves the
    // cymbal steps from hat to ride.
    const Groove dbeat2{.kick = "X.x...x.X.x...x.", .snare = "....X.......X...", .ride = "x.x.x.x.x.x.x.x."};
    // The single snare on step 8 falls on beat three together with a kick. Toms on 12 and 14 fill
    // the space that follows.
    const Groove bridge{.kick = "X.......X..x....",
                        .snare = "........X.......",
                        .hat = "x.x.x.x.x.x.x.x.",
                        .tom = "............m.l."};
    // One note per entry with no dash or dot, so the root is struck anew eight times a bar. Two
    // sections use it.
    const char* eighths = "0 0 0 0 0 0 0 0";
    // In the leads a bare dash is a hold, while -1 or -2 is a degree below the tonic, so the
    // spacing matters. Bars two and three of the long lead start on -1 and -2, the roots of chords
    // 6 and 5 an octave down (6 - 7 and 5 - 7); bars six and seven start on 6 and 5 themselves.
    // The third section has eight bars but a four-bar lead, the same length as its chord list.
    return {
        .name = "music_game4",
        .bpm = 150,
        .tonic = 36,
        .mode = Mode::Aeolian,
        .swing = 0.0f,
        .sections =
            {
                {.bars = 4, .chords = "0 3 0 4", .groove = dbeat, .bass = "0 0 0 0 0 0 4 7", .crash = true},
                {.bars = 8,
                 .chords = "0 6 5 6",
                 .groove = dbeat2,
                 .bass = eighths,
                 .lead = "0 - 2 - 4 - 2 0 | -1 - 1 - 3 - 1 - | -2 - 0 - 2 - 0 - | 1 - - - -1 - . . | "
                         "7 - 6 - 4 - 2 - | 6 - 5 - 3 - 1 - | 5 - 4 - 2 - 0 - | 1 - - - 3 - - -",
                 .crash = true},
                {.bars = 8,
                 .chords = "3 3 5 6",
                 .groove = bridge,
                 .bass = "0 - 0 - 0 - 0 0",
                 .lead = "3 - - - 5 - 7 - | 7 - - - 5 - 3 - | 7 - - - 9 - 7 - | 6 - - - 8 - - -",
                 .crash = true},
                {.bars = 4,
                 .chords = "0 3 0 4",
                 .groove = dbeat2,
                 .bass = eighths,
                 .lead = "7 - 6 - 4 - 2 - | 3 - 5 - 7 - 5 - | 4 - 2 - 0 - 2 - | 4 - - - 1 - . .",
                 .crash = true},
            },
        .fill = {.kick = "X.x.X.x.X.......",
                 .snare = "........XXXXXXXX",
                 .ride = ".",
                 .tom = "....h.h.m.m.l.l."},
        .kit = {.kickFrom = 160, .kickDecay = 0.2f, .snareHz = 210, .snareDecay = 0.12f, .snareBright = 1.2f},
        .bass = {.cutoff = 400, .envAmount = 3.0f, .envDecay = 0.06f, .drive = 3.0f, .length = 0.85f},
        .lead = {.cutoff = 3500,
                 .envAmount = 1.0f,
                 .vibratoCents = 20.0f,
                 .vibratoHz = 6.0f,
                 .detuneCents = 12.0f},
        .pad = {.cutoff = 2500, .attack = 0.02f, .release = 0.2f, .detuneCents = 14.0f},
        .arp = {},
        .mix = {.drums = 1.1f, .lead = 0.9f, .pad = 1.3f, .reverb = 0.2f, .delay = 0.15f, .pump = 0.0f},
    };
}

} // namespace assetgen::audio::music::tracks
