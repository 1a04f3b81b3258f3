// music_game6: G harmonic minor, 160 bpm. A galloping metal riff and a neoclassical saw lead.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Creates a song around one galloping rhythm that kick and bass play in step. Sections of 4, 8, 4
// and 8 bars come to 24 bars, 96 beats, exactly 36 seconds at 160 bpm. Three sections hold the
// gallop, while the third switches to half time and gives the speed to the lead instead. Bar
// lengths are equal throughout, but a lead bar may have eight entries or sixteen, depending on how
// fast it moves.
Song hellGallop() {
    // Each beat is one long and two short hits: steps 0, 2 and 3, then 4, 6 and 7, and so on.
    const Groove gallop{.kick = "X.xxX.xxX.xxX.xx", .snare = "....X.......X...", .hat = "x.x.x.x.x.x.x.x."};
    // Differs from the pattern above in the cymbal alone, ride for hat, so a change to the kick
    // belongs in both.
    const Groove charge{.kick = "X.xxX.xxX.xxX.xx", .snare = "....X.......X...", .ride = "x.x.x.x.x.x.x.x."};
    // With the snare on step 8 and the kick on 0, 8 and 10, the bar opens up under the fast lead.
    const Groove halftime{
        .kick = "X.......X.x.....", .snare = "........X.......", .ride = "x.x.x.x.x.x.x.x."};
    // Notes fall on exactly the kick's steps in the two gallop patterns. Moving one without the
    // other would blur the riff.
    const char* gallopBass = "0 . 0 0 0 . 0 0 0 . 0 0 0 . 0 0";
    // Repeats the second half of the eight-bar lead, which is written out separately below. Its
    // four bars serve a section of eight, the same length as that section's chord list.
    const char* answer = "9 - 8 - 7 - 4 - | 9 - 8 - 7 - 5 - | 7 - 5 - 3 - 5 - | 6 - - - 8 - 6 4";
    // The third section's lead has sixteen entries a bar, about 0.094 seconds each. A six-note
    // run, 3 5 7 10 7 5, is played twice for 12 entries, then 3 5 7 5 fills the last four. The run
    // is root, third, fifth and octave of the chord, so it starts on 3, 3, 5 and 4 as the chords
    // do; a changed chord needs its run moved by the same number of degrees.
    return {
        .name = "music_game6",
        .bpm = 160,
        .tonic = 31,
        .mode = Mode::Harmonic,
        .swing = 0.0f,
        .sections =
            {
                {.bars = 4, .chords = "0 0 5 4", .groove = gallop, .bass = gallopBass, .crash = true},
                {.bars = 8,
                 .chords = "0 5 3 4",
                 .groove = charge,
                 .bass = gallopBass,
                 .lead = "7 - 4 - 2 - 4 - | 5 - 7 - 9 - 7 5 | 3 - 5 - 7 - 8 7 | 6 - - - 4 - 6 - | "
                         "9 - 8 - 7 - 4 - | 9 - 8 - 7 - 5 - | 7 - 5 - 3 - 5 - | 6 - - - 8 - 6 4",
                 .crash = true},
                {.bars = 4,
                 .chords = "3 3 5 4",
                 .groove = halftime,
                 .bass = "0 - - - - - - - 0 - - - 0 - 0 -",
                 .lead = "3 5 7 10 7 5 3 5 7 10 7 5 3 5 7 5 | 3 5 7 10 7 5 3 5 7 10 7 5 3 5 7 5 | "
                         "5 7 9 12 9 7 5 7 9 12 9 7 5 7 9 7 | 4 6 8 11 8 6 4 6 8 11 8 6 4 - - -",
                 .crash = true},
                {.bars = 8,
                 .chords = "0 0 5 4",
                 .groove = charge,
                 .bass = gallopBass,
                 .lead = answer,
                 .crash = true},
            },
        .fill = {.kick = "XxxxXxxxXxxxXxxx",
                 .snare = "....X...X.X.XXXX",
                 .ride = ".",
                 .tom = "........h.m.l.l."},
        .kit = {.kickFrom = 180,
                .kickTo = 52,
                .kickDecay = 0.16f,
                .kickClick = 0.9f,
                .snareHz = 220,
                .snareDecay = 0.14f,
                .snareBright = 1.1f},
        .bass = {.cutoff = 300, .envAmount = 3.0f, .envDecay = 0.05f, .drive = 3.5f, .length = 0.75f},
        .lead = {.cutoff = 3200,
                 .envAmount = 1.0f,
                 .resonance = 1.2f,
                 .vibratoCents = 30.0f,
                 .vibratoHz = 6.0f,
                 .glide = 0.02f,
                 .detuneCents = 14.0f},
        .pad = {.cutoff = 2000, .attack = 0.05f, .release = 0.3f, .detuneCents = 15.0f},
        .arp = {},
        .mix = {.kick = 1.1f,
                .drums = 1.1f,
                .lead = 1.0f,
                .pad = 1.2f,
                .reverb = 0.25f,
                .delay = 0.2f,
                .pump = 0.0f},
    };
}

} // namespace assetgen::audio::music::tracks
