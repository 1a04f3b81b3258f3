// music_game5: F-sharp dorian, 124 bpm. Swung sixteenths, a wah-like bass and clavinet stabs.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Puts together a song in which nearly everything is written in sixteenths: drums, bass, arpeggio
// and lead all have sixteen entries a bar. The nonzero swing then acts on that fine grid, so notes
// on odd steps are the ones whose timing it can colour. One bass line and two related drum grids
// carry three of the four sections, and the third section drops to a sparser groove with long
// notes. Together the sections make 20 bars, close to 39 seconds at 124 bpm.
Song mossFunk() {
    // Kicks on 0, 3, 6, 10 and 13 touch beat one and otherwise stay off the beats, leaving 4 and
    // 12 to the snare alone.
    const Groove pocket{.kick = "X..x..x...x..x..", .snare = "....X.......X...", .hat = "xoxoxoxoxoxoxoxo"};
    // Same kick as above, with lower-case snare hits on 7, 9 and 15 around the two main ones. Open
    // hits on 6 and 14 coincide with the hat's x steps.
    const Groove ghost{.kick = "X..x..x...x..x..",
                       .snare = "....X..o.o..X..o",
                       .hat = "xoxoxoxoxoxoxoxo",
                       .open = "......x.......x."};
    // The local name is also that of a Groove field, but this pattern leaves the field itself
    // unset. Two kicks and a ride thin the bar out for the long notes of its section.
    const Groove open{.kick = "X.........x.....", .snare = "....X.......X...", .ride = "x.x.x.x.x.x.x.x."};
    // Notes start on 0, 3, 4, 6, 9, 11, 12 and 14. They meet the kick on 0, 3 and 6, then part
    // from it, so the second half of the bar answers the drums instead of doubling them.
    const char* bass = "0 . . 0 7 . 0 . . 0 . 4 6 . 7 .";
    // Moving between chords 0 and 3 shows off the mode: Dorian raises degree 5 by a semitone
    // against natural minor, which makes the triad 3-5-7 major. The last section opens with the
    // first two bars of the long lead. Its third bar is rewritten to end on 9 and 7, since the
    // chord there is 0 where the long section has 6. It is also the one section that leaves crash
    // at its default. The fill does not set hat, but gives open a lone dot, which holds no hit.
    return {
        .name = "music_game5",
        .bpm = 124,
        .tonic = 42,
        .mode = Mode::Dorian,
        .swing = 0.16f,
        .sections =
            {
                {.bars = 4,
                 .chords = "0 3 0 3",
                 .groove = pocket,
                 .bass = bass,
                 .arp = "0 . 4 . 7 . 4 . 9 . 7 . 4 . 2 .",
                 .crash = true},
                {.bars = 8,
                 .chords = "0 3 6 4",
                 .groove = ghost,
                 .bass = bass,
                 .lead = "4 . 4 . 2 . 4 . 7 . . . 6 . 4 . | 3 . 3 . 1 . 3 . 5 - - - 3 . . . | "
                         "1 . 1 . -1 . 1 . 3 - - - 1 . . . | 4 - - - 6 - - - 4 - - - . . . . | "
                         "7 . 7 . 6 . 7 . 9 . . . 8 . 7 . | 7 . 5 . 3 . 5 . 7 - - - 5 . . . | "
                         "6 . 5 . 3 . 5 . 6 - - - 8 . . . | 8 - - - 6 - - - 4 - 2 - 1 - . .",
                 .crash = true},
                {.bars = 4,
                 .chords = "2 3 6 6",
                 .groove = open,
                 .bass = "0 - - - - - 0 . . 0 . . 7 . . .",
                 .lead = "2 - - - - - - - 4 - - - 3 - - - | 3 - - - - - - - 5 - - - 7 - - - | "
                         "6 - - - - - - - - - - - - - - - | 8 - - - 6 - - - 4 - - - 3 - - -",
                 .crash = true},
                {.bars = 4,
                 .chords = "0 3 0 3",
                 .groove = ghost,
                 .bass = bass,
                 .lead = "4 . 4 . 2 . 4 . 7 . . . 6 . 4 . | 3 . 3 . 1 . 3 . 5 - - - 3 . . . | "
                         "4 . 4 . 2 . 4 . 7 . . . 9 . 7 . | 8 - - - 7 - - - 5 - - - . . . ."},
            },
        .fill = {.kick = "X..x..x...x.x...", .snare = "....X..o.oXoXXoX", .open = "."},
        .kit = {.kickFrom = 140,
                .kickDecay = 0.22f,
                .snareHz = 230,
                .snareDecay = 0.1f,
                .snareTone = 0.4f,
                .hatDecay = 0.025f,
                .openDecay = 0.15f},
        .bass = {.wave = Wave::Square,
                 .cutoff = 180,
                 .envAmount = 8.0f,
                 .envDecay = 0.08f,
                 .resonance = 2.2f,
                 .sub = 0.5f,
                 .drive = 1.8f,
                 .length = 0.7f},
        .lead = {.wave = Wave::Pulse,
                 .cutoff = 2800,
                 .envAmount = 2.5f,
                 .envDecay = 0.1f,
                 .resonance = 1.4f,
                 .attack = 0.004f,
                 .release = 0.05f,
                 .vibratoCents = 8.0f,
                 .glide = 0.005f,
                 .pulseWidth = 0.2f},
        .pad = {.wave = Wave::Organ, .cutoff = 2200, .attack = 0.05f, .release = 0.3f, .seventh = true},
        .arp = {.wave = Wave::Pulse, .cutoff = 3000, .decay = 0.07f},
        .mix = {.bass = 1.1f,
                .lead = 0.9f,
                .pad = 1.1f,
                .arp = 0.8f,
                .reverb = 0.3f,
                .delay = 0.2f,
                .pump = 0.25f},
        .leadOctave = 2,
        .arpOctave = 2,
    };
}

} // namespace assetgen::audio::music::tracks
