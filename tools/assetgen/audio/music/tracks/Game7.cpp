// music_game7: B minor, 132 bpm. Night-drive synths: running arpeggios, octave bass, a gliding lead.
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music::tracks {

// Lays out a song where a constant arpeggio runs through all four sections while drums, bass and
// lead change around it. The arpeggio has sixteen entries a bar, the bass and lead eight, so the
// layers move at two speeds. Energy is set by the choice of drum grid, which alternates between a
// two-kick and a four-kick bar. The 4, 8, 4 and 4 bars last about 36 seconds at 132 bpm.
Song neonTombs() {
    // The hat hits on 2, 6, 10 and 14, halfway between beats, so it fills the gaps that kick and
    // snare leave.
    const Groove cruise{.kick = "X.......X.......", .snare = "....X.......X...", .hat = "..x...x...x...x."};
    // The clap stands in for the snare on 4 and 12. Open hits on 2, 6, 10 and 14 land on the
    // off-beats, each on top of a hat step.
    const Groove floor{.kick = "X...X...X...X...",
                       .clap = "....X.......X...",
                       .hat = "x.x.x.x.x.x.x.x.",
                       .open = "..x...x...x...x."};
    // The opening pattern with twice as many hat hits, which adds motion without adding kicks.
    const Groove lift{.kick = "X.......X.......", .snare = "....X.......X...", .hat = "x.x.x.x.x.x.x.x."};
    // An eight-note figure written twice to fill the bar. It climbs to 7, the octave, and comes
    // back, so it repeats without a jump.
    const char* arp = "0 2 4 7 4 2 0 2 0 2 4 7 4 2 0 2";
    // In a seven-note scale 0 and 7 are the same note an octave apart, so the line stays on one
    // pitch name while it bounces.
    const char* octaves = "0 7 0 7 0 7 0 7";
    // In the third section chords and lead rise together one degree a bar: chord 3 gets 3 5 7,
    // chord 4 gets 4 6 8, chord 5 gets 5 7 9 and chord 6 gets 6 8 10, each a root, third and
    // fifth. Change a chord and its bar has to shift with it. The fill writes clap and open as
    // lone dots, so those two parts have no hit in it, and its hat stops after step 10.
    return {
        .name = "music_game7",
        .bpm = 132,
        .tonic = 35,
        .mode = Mode::Aeolian,
        .swing = 0.0f,
        .sections =
            {
                {.bars = 4,
                 .chords = "0 5 6 6",
                 .groove = cruise,
                 .bass = octaves,
                 .arp = arp,
                 .crash = true},
                {.bars = 8,
                 .chords = "0 5 2 6",
                 .groove = floor,
                 .bass = octaves,
                 .lead = "4 - - - 2 - 0 - | 2 - - - 0 - -2 - | 4 - - - 6 - 4 - | 3 - - - 1 - - - | "
                         "7 - - - 9 - 7 - | 9 - - - 7 - 5 - | 6 - - - 4 - 6 - | 8 - - - - - . .",
                 .arp = arp,
                 .crash = true},
                {.bars = 4,
                 .chords = "3 4 5 6",
                 .groove = lift,
                 .bass = "0 - 0 - 0 - 0 -",
                 .lead = "3 - - - 5 - 7 - | 4 - - - 6 - 8 - | 5 - - - 7 - 9 - | 6 - - - 8 - 10 -",
                 .arp = arp,
                 .crash = true},
                {.bars = 4,
                 .chords = "0 5 6 6",
                 .groove = floor,
                 .bass = octaves,
                 .lead = "7 - - - 9 - 7 - | 9 - - - 7 - 5 - | 6 - - - 8 - - - | 10 - - - - - . .",
                 .arp = arp,
                 .crash = true},
            },
        .fill = {.kick = "X.......X.X.X.X.",
                 .snare = "....X.......XoXX",
                 .clap = ".",
                 .hat = "x.x.x.x.x.x.....",
                 .open = ".",
                 .tom = "........h.m.l..."},
        .kit = {.kickFrom = 130, .kickTo = 46, .kickDecay = 0.3f, .snareDecay = 0.2f, .snareTone = 0.3f},
        .bass = {.cutoff = 300, .envAmount = 3.0f, .envDecay = 0.1f, .length = 0.8f},
        .lead = {.cutoff = 2200,
                 .envAmount = 1.2f,
                 .resonance = 1.3f,
                 .attack = 0.03f,
                 .release = 0.25f,
                 .vibratoCents = 20.0f,
                 .glide = 0.03f,
                 .detuneCents = 10.0f},
        .pad = {.cutoff = 1800, .attack = 0.3f, .release = 1.0f, .detuneCents = 14.0f},
        .arp = {.cutoff = 3000, .decay = 0.1f},
        .mix = {.lead = 0.95f, .pad = 1.1f, .arp = 1.1f, .reverb = 0.45f, .delay = 0.35f, .pump = 0.6f},
    };
}

} // namespace assetgen::audio::music::tracks
