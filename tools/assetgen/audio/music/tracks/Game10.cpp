// music_game10: G-sharp minor, 136 bpm. The last stand: war toms, string pads, a brass-like lead.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Builds the full description of one song and returns it as a value, with no input and no shared
// state. Three drum patterns are named first, then placed in four sections of 4, 8, 4 and 4 bars,
// each with its own chords and bass. Notes are written as scale degrees, so tonic and mode decide
// the pitch: in this seven-note scale, 7 is the tonic an octave up and 11 is degree 4 an octave
// up. One fill and one set of instrument and mix settings serve the whole song.
Song lastStand() {
    // Counting steps from 0, the toms hit on 0, 3, 6, 8, 11 and 14. That is a 3-3-2 grouping
    // played twice, pulling against the kick on 0 and 8. One character more or less would shift
    // the rest of the bar.
    const Groove war{.kick = "X.......X.......", .hat = "x.x.x.x.x.x.x.x.", .tom = "l..l..m.l..l..h."};
    // The toms wait until steps 14 and 15, so they lead into the next bar without covering the
    // snare on 4 and 12.
    const Groove march{.kick = "X..x..x.X..x....",
                       .snare = "....X.......X...",
                       .hat = "x.x.x.x.x.x.x.x.",
                       .tom = "..............mh"};
    // The kick hits every second step, with upper case on the beats (0, 4, 8, 12) and lower case
    // between them. The tom doubles those beats, and the ride takes the steps the hat has in the
    // other two patterns.
    const Groove charge{.kick = "X.x.X.x.X.x.X.x.",
                        .snare = "....X.......X...",
                        .ride = "x.x.x.x.x.x.x.x.",
                        .tom = "l...l...l...l..."};
    // The eight-bar lead is split over two literals that join with nothing between them, so the
    // first has to end with the bar sign and a space. Its last four bars return as the final
    // section's lead, over the same chords 0 5 3 6; they are written out twice, so a change to one
    // copy does not reach the other.
    return {
        .name = "music_game10",
        .bpm = 136,
        .tonic = 32,
        .mode = Mode::Aeolian,
        .swing = 0.0f,
        .sections =
            {
                {.bars = 4,
                 .chords = "0 0 5 5",
                 .groove = war,
                 .bass = "0 - - - - - - - 0 - - - 7 - - -",
                 .crash = true},
                {.bars = 8,
                 .chords = "0 5 3 6",
                 .groove = march,
                 .bass = "0 . 0 . 0 . 0 . 0 . 0 . 0 . 7 .",
                 .lead = "0 - 4 - 7 - 6 4 | 5 - - - 4 - 2 - | 3 - - - 5 - 7 - | 6 - - - - - 8 - | "
                         "7 - 9 - 11 - 9 7 | 9 - - - 7 - 5 - | 10 - - - 9 - 7 - | 8 - - - 6 - - -",
                 .crash = true},
                {.bars = 4,
                 .chords = "5 6 0 0",
                 .groove = charge,
                 .bass = "0 0 0 0 0 0 0 0",
                 .lead = "2 - - - 5 - - - | 3 - - - 6 - - - | 7 - - - - - - - | 7 - 6 - 4 - 2 -",
                 .arp = "0 4 7 4 0 4 7 4 0 4 7 4 0 4 7 4",
                 .crash = true},
                {.bars = 4,
                 .chords = "0 5 3 6",
                 .groove = march,
                 .bass = "0 . 0 . 0 . 0 . 0 . 0 . 0 . 7 .",
                 .lead = "7 - 9 - 11 - 9 7 | 9 - - - 7 - 5 - | 10 - - - 9 - 7 - | 8 - - - 6 - - -",
                 .crash = true},
            },
        .fill = {.kick = "X.......X.......",
                 .snare = "....X...XXXXXXXX",
                 .hat = "x.x.x.x.........",
                 .tom = "l.l.m.m.h.h.m.l."},
        .kit = {.kickFrom = 120,
                .kickTo = 42,
                .kickDecay = 0.4f,
                .snareHz = 180,
                .snareDecay = 0.2f,
                .snareTone = 0.55f,
                .tomHz = 90},
        .bass = {.cutoff = 250, .envAmount = 2.5f, .envDecay = 0.15f, .sub = 0.6f, .drive = 2.0f},
        .lead = {.cutoff = 2800,
                 .envAmount = 1.2f,
                 .attack = 0.04f,
                 .release = 0.2f,
                 .vibratoCents = 25.0f,
                 .vibratoHz = 5.2f,
                 .glide = 0.02f,
                 .detuneCents = 15.0f},
        .pad = {.cutoff = 2000, .attack = 0.5f, .release = 1.2f, .detuneCents = 12.0f},
        .arp = {.wave = Wave::Saw, .cutoff = 2500, .decay = 0.09f},
        .mix = {.kick = 1.0f,
                .drums = 1.1f,
                .lead = 1.0f,
                .pad = 1.4f,
                .arp = 0.8f,
                .reverb = 0.5f,
                .delay = 0.25f,
                .pump = 0.2f},
    };
}

} // namespace assetgen::audio::music::tracks
