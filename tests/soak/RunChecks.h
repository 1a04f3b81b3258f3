#pragma once
// What every long run of the game is checked for, from what it leaves: its exit, its trace and its state
// dump. Each check adds what it finds to `problems`, one line each with the frame it happened in; none
// found is a pass. The waves soak, the monkey and the kill test all use them.
#include "GameRun.h"

#include <string>
#include <vector>

namespace soak {

using Problems = std::vector<std::string>;

// Exit 0 and no report from a sanitizer.
void CheckCleanEnd(const Outcome& run, Problems& problems);

// The trace and the dump a run left keep to the schemas in docs/schemas: each problem the validator finds
// (file, line, JSON pointer). Not for a killed run, whose last line may be cut short and which has no dump.
void CheckFormats(const GameRun& run, Problems& problems);

// Every score event's score is the sum of the points so far; each kill and game over gives that score
// too, and the dump's score at the end is the sum of them all.
void CheckScore(const std::vector<json>& trace, const json& dump, Problems& problems);

struct WaveTally {
    int waves = 0;   // "wave" events
    int cleared = 0; // of them, waves played to their end
    int spawns = 0;
    int highest = 0; // the highest wave number started
};

// Every wave's zombies and items inside the schedule it drew: no channel sends more than its count (the
// walkers exactly theirs when the wave is cleared), no kind more than its budget, never more live than
// the cap, each speed in the range the schedule and the kind give; nothing comes outside a wave.
WaveTally CheckSpawns(const std::vector<json>& trace, Problems& problems);

// The pools stop growing: from the `settled`th wave of the run on (the dump's "wavesStarted" counts them),
// a pool grows in at most one wave in `rareness` and never past twice its size then, plus two. A pool
// that makes new objects where it should reuse old ones grows with the play.
void CheckPools(const json& dump, int settled, int rareness, Problems& problems);

} // namespace soak
