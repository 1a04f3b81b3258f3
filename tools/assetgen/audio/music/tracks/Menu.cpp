// music_menu: B-flat harmonic minor, 80 bpm. A music-box bell over a dark organ-like pad, brushed time.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Defines a slow song of three four-bar sections in which a theme is stated, left for a
// contrasting part, and brought back. The 12 bars are 48 beats, exactly 36 seconds at 80 bpm. The
// opening is almost bare; the later sections share a fuller drum grid and bass rhythm, and the
// arpeggio belongs to the middle one. Every section ends on chord 4, which leaves the harmony open
// for what follows.
Song menuTheme() {
    // One kick a bar and a ride on each beat keep time; snare and clap are left unset.
    const Groove still{.kick = "X...............", .ride = "x...x...x...x..."};
    // The ride doubles to every second step. A lower-case clap on step 8, beat three, is the
    // single backbeat, and the kick on 10 follows it.
    const Groove pulse{.kick = "X.........x.....", .clap = "........o.......", .ride = "x.x.x.x.x.x.x.x."};
    // Used by the first and third sections, which have the same chords 0 5 3 4, so it fits both as
    // it stands. In the last bar, over chord 4, the notes 1 and 6 are that chord's fifth (8 - 7)
    // and third. Changing either chord list would mean checking the theme against it.
    const char* theme = "4 - - 2 3 - 2 - | 0 - - - . . 2 3 | 5 - - 3 - - 2 - | 1 - - - 6 - - -";
    // The third section sets leadUp, which is how the returning theme differs from the first. Its
    // bass starts notes on entries 0, 3 and 6 of eight, a 3-3-2 grouping under the even ride. In
    // the fill, clap and tom hit the same steps, 8, 12 and 14. The bell lead writes glide, detune
    // and envelope amount as zero so that the defaults of those fields do not apply.
    return {
        .name = "music_menu",
        .bpm = 80,
        .tonic = 34,
        .mode = Mode::Harmonic,
        .swing = 0.12f,
        .sections =
            {
                {.bars = 4, .chords = "0 5 3 4", .groove = still, .bass = "0 - - - - - - -", .lead = theme},
                {.bars = 4,
                 .chords = "5 3 0 4",
                 .groove = pulse,
                 .bass = "0 - - 0 - - 4 -",
                 .lead = "7 - - 6 5 - 4 - | 5 - - - 3 - - - | 4 - - 2 - - 0 - | 1 - - - - - . .",
                 .arp = "0 . 4 . 7 . 4 . 0 . 4 . 7 . 9 ."},
                {.bars = 4,
                 .chords = "0 5 3 4",
                 .groove = pulse,
                 .bass = "0 - - 0 - - 4 -",
                 .lead = theme,
                 .leadUp = true},
            },
        .fill = {.kick = "X.........x.x...", .clap = "........o...o.o.", .tom = "........l...l.l."},
        .kit = {.kickFrom = 110, .kickTo = 45, .kickDecay = 0.35f, .kickClick = 0.2f, .snareDecay = 0.2f},
        .bass = {.wave = Wave::Square,
                 .cutoff = 160,
                 .envAmount = 1.5f,
                 .envDecay = 0.3f,
                 .sub = 0.6f,
                 .drive = 1.2f},
        .lead = {.wave = Wave::Bell,
                 .cutoff = 5000,
                 .envAmount = 0.0f,
                 .envDecay = 0.35f,
                 .attack = 0.002f,
                 .release = 0.6f,
                 .vibratoCents = 6.0f,
                 .glide = 0.0f,
                 .detuneCents = 0.0f},
        .pad = {.cutoff = 900, .attack = 1.2f, .release = 1.5f, .detuneCents = 11.0f, .seventh = true},
        .arp = {.wave = Wave::Organ, .cutoff = 2000, .decay = 0.25f},
        .mix = {.kick = 0.6f,
                .drums = 0.6f,
                .bass = 0.8f,
                .lead = 1.0f,
                .pad = 1.4f,
                .arp = 0.7f,
                .reverb = 0.55f,
                .delay = 0.3f,
                .pump = 0.0f},
    };
}

} // namespace assetgen::audio::music::tracks
