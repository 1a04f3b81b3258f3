// music_game2: E phrygian, 140 bpm. A broken beat, a gritty square bass and a stabbing pulse lead.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Describes a song as data: drum grids and a bass line are set up as locals, then woven into four
// sections that share one chord loop except for the third. The third section is the contrast, with
// its own chords, bass and drum grid. A drum character is one sixteenth of a bar, while a lead bar
// here has eight entries, so each entry lasts two drum steps. The sections add up to 20 bars, or
// 80 beats, about 34 seconds at 140 bpm.
Song cryptRunner() {
    // Kicks on 0, 6 and 10 leave beats two, three and four without a kick, which is what breaks up
    // the beat. The snare on 4 and 12 keeps the pulse readable.
    const Groove brk{.kick = "X.....x...x.....", .snare = "....X.......X..o", .hat = "x.x.x.x.x.x.x.x."};
    // A busier form of the pattern above: the kick gains step 13 and the snare a lower-case hit on
    // step 7. The open hits on 6 and 14 fall on steps where the hat also plays.
    const Groove brk2{.kick = "X.....x...x..x..",
                      .snare = "....X..o....X..o",
                      .hat = "x.xox.xox.xox.xo",
                      .open = "......x.......x."};
    // The kick lands on all four beats and the clap takes over the snare's steps 4 and 12; snare
    // is left at its default.
    const Groove floor{.kick = "X...X...X...X...", .clap = "....X.......X...", .hat = "xoxoxoxoxoxoxoxo"};
    // Shared by three sections, so an edit here changes them all. Notes start on steps 0, 3, 6, 8,
    // 10, 12 and 14; the 1 near the end is the Phrygian second, a semitone above the tonic when
    // the chord is 0.
    const char* bass = "0 . . 0 . . 0 . 0 . 7 . 0 . 1 .";
    // The last section's lead repeats bars five to seven of the long section, then swaps the busy
    // last bar for "1 - - - . . . .", which leaves the second half empty. In the fill, open is a
    // single dot, a pattern with no hit, rather than an omitted field, which would take its
    // default.
    return {
        .name = "music_game2",
        .bpm = 140,
        .tonic = 40,
        .mode = Mode::Phrygian,
        .swing = 0.0f,
        .sections =
            {
                {.bars = 4,
                 .chords = "0 1 0 6",
                 .groove = brk,
                 .bass = bass,
                 .arp = "0 7 4 7 0 7 4 7 1 7 4 7 0 7 4 7",
                 .crash = true},
                {.bars = 8,
                 .chords = "0 1 0 6",
                 .groove = brk2,
                 .bass = bass,
                 .lead = "0 - 1 - 0 - 4 - | 5 - 4 - 3 - 1 - | 0 - 1 - 0 - 2 4 | 3 - - - 1 - -1 - | "
                         "7 - 8 - 7 - 4 - | 8 - 7 - 5 - 3 - | 4 - 5 - 4 - 2 - | 1 - - - - - 0 1",
                 .crash = true},
                {.bars = 4,
                 .chords = "3 1 3 1",
                 .groove = floor,
                 .bass = "0 - 0 . 0 - 0 . 0 - 0 . 7 . 0 .",
                 .lead = "3 - - - - - 5 - | 1 - - - - - 0 - | 3 - - - 7 - 5 - | 8 - - - 7 - 5 1",
                 .arp = "0 4 7 4 0 4 7 4 0 4 7 4 0 4 7 4",
                 .crash = true},
                {.bars = 4,
                 .chords = "0 1 0 6",
                 .groove = brk2,
                 .bass = bass,
                 .lead = "7 - 8 - 7 - 4 - | 8 - 7 - 5 - 3 - | 4 - 5 - 4 - 2 - | 1 - - - . . . .",
                 .crash = true},
            },
        .fill = {.kick = "X.....x...x.x.x.",
                 .snare = "....X...XoXoXXXX",
                 .hat = "x.x.x.x.........",
                 .open = "."},
        .kit = {.kickFrom = 170,
                .kickTo = 48,
                .kickDecay = 0.24f,
                .snareHz = 200,
                .snareBright = 1.25f,
                .hatPitch = 1.15f},
        .bass = {.wave = Wave::Square,
                 .cutoff = 300,
                 .envAmount = 4.0f,
                 .envDecay = 0.09f,
                 .resonance = 1.5f,
                 .drive = 2.5f,
                 .length = 0.8f},
        .lead = {.wave = Wave::Pulse,
                 .cutoff = 3000,
                 .envAmount = 2.0f,
                 .envDecay = 0.15f,
                 .release = 0.06f,
                 .vibratoCents = 12.0f,
                 .detuneCents = 6.0f,
                 .pulseWidth = 0.25f},
        .pad = {.cutoff = 1100, .attack = 0.3f},
        .arp = {.wave = Wave::Saw, .cutoff = 2200, .decay = 0.08f},
        .mix = {.lead = 0.95f, .pad = 0.8f, .arp = 0.9f, .reverb = 0.25f, .delay = 0.3f, .pump = 0.4f},
        .leadOctave = 2,
        .arpOctave = 2,
    };
}

} // namespace assetgen::audio::music::tracks
