// music_game8: C-sharp harmonic minor, 112 bpm. A spooky swing: ride cymbal, walking bass, organ chords.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Produces a song on an eight-step bar, half the length of the usual sixteen-step grid, with two
// steps to a beat. The bass has four entries a bar, one per beat, and the lead eight, one per
// step. The off-beat steps carry the swing, so patterns with hits there lilt and patterns without
// stay even. The third section thins out the drums and is the one place an arpeggio appears.
Song foggySwing() {
    // Eight steps a bar, swung to triplets.
    const Groove brush{.kick = "X...X...", .snare = "..o...o.", .hat = "..x...x.", .ride = "x.xxx.xx"};
    // The ride plays all four beats (0, 2, 4, 6) plus the steps before beats three and one, 3 and
    // 7. Kick on 3 and snare on 5 are off-beats too, so they swing along with it. This local is a
    // drum pattern and is separate from the swing amount set in the song.
    const Groove swing{.kick = "X..xX...", .snare = "..X..oX.", .hat = "..x...x.", .ride = "x.xxx.xx"};
    // All hits are on even steps, so nothing in this pattern falls on a swung off-beat.
    const Groove sparse{.kick = "X.......", .snare = "....X...", .ride = "x.x.x.x."};
    // Four entries for the bar give one note per beat: root, third, fifth and back to the third.
    // The first and last sections share it.
    const char* walk = "0 2 4 2";
    // Taken as a share of a step, a swing of 0.33 moves the second step of a beat from 1/2 to
    // 1.33/2, about 0.67, which is the last third of a triplet. The final section's lead takes
    // bars one, three and four of the long lead, skipping the one over chord 5, because its chords
    // run 0 3 4; it then ends on 0 with half a bar empty. That section and the first end on chord
    // 0, the other two on chord 4.
    return {
        .name = "music_game8",
        .bpm = 112,
        .tonic = 37,
        .mode = Mode::Harmonic,
        .swing = 0.33f,
        .sections =
            {
                {.bars = 4, .chords = "0 3 4 0", .groove = brush, .bass = walk, .crash = true},
                {.bars = 8,
                 .chords = "0 5 3 4",
                 .groove = swing,
                 .bass = "0 2 4 6",
                 .lead = "4 - 3 2 0 - - - | 5 - 4 2 0 - - - | 3 - 5 - 7 - 5 - | 6 - - - 4 - - - | "
                         "7 - 6 7 9 - - - | 9 - 7 - 5 - 4 - | 3 - 2 3 5 - 7 - | 8 - - 6 4 - - -",
                 .crash = true},
                {.bars = 4,
                 .chords = "5 5 4 4",
                 .groove = sparse,
                 .bass = "0 - 4 -",
                 .lead = "5 - - - - - 7 - | 9 - - - 7 - - - | 8 - - - 6 - - - | 4 - - - - - . .",
                 .arp = "0 2 4 6 4 2 0 2",
                 .crash = true},
                {.bars = 4,
                 .chords = "0 3 4 0",
                 .groove = swing,
                 .bass = walk,
                 .lead = "4 - 3 2 0 - - - | 3 - 5 - 7 - 5 - | 6 - - - 4 - - - | 0 - - - . . . .",
                 .crash = true},
            },
        .fill = {.kick = "X...X.X.", .snare = "..X.XXXX", .ride = "x.x.....", .tom = "....hml."},
        .kit = {.kickFrom = 100,
                .kickTo = 45,
                .kickDecay = 0.25f,
                .kickClick = 0.2f,
                .snareHz = 190,
                .snareDecay = 0.2f,
                .snareTone = 0.2f,
                .snareBright = 0.8f,
                .tomHz = 95},
        .bass = {.wave = Wave::Organ,
                 .cutoff = 500,
                 .envAmount = 1.0f,
                 .envDecay = 0.15f,
                 .sub = 0.6f,
                 .drive = 1.2f,
                 .length = 0.7f},
        .lead = {.wave = Wave::Square,
                 .cutoff = 1800,
                 .envAmount = 0.8f,
                 .attack = 0.03f,
                 .release = 0.2f,
                 .vibratoCents = 35.0f,
                 .vibratoHz = 5.0f,
                 .glide = 0.04f,
                 .detuneCents = 5.0f},
        .pad = {.wave = Wave::Organ, .cutoff = 2500, .attack = 0.15f, .release = 0.5f, .seventh = true},
        .arp = {.wave = Wave::Organ, .cutoff = 2400, .decay = 0.2f},
        .mix = {.kick = 0.8f,
                .drums = 1.1f,
                .bass = 1.0f,
                .lead = 0.95f,
                .pad = 1.2f,
                .reverb = 0.45f,
                .delay = 0.15f,
                .pump = 0.0f},
        .leadOctave = 2,
    };
}

} // namespace assetgen::audio::music::tracks
