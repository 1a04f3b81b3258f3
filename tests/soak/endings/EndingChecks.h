#pragma once
// What a run that ended leaves in its store, against what it found there and what it earned: nothing the
// player had is lost, and everything the run earned is kept.
#include "GameRun.h"
#include "RunChecks.h"
#include "StoreChecks.h"

namespace soak {

// The lifetime results, the unlocks and the services' records are never lower after the run than before
// it, and no key is gone.
void CheckNothingLost(const StoreRows& before, const StoreRows& after, Problems& problems);

// Once the game has read its record (the dump's stage 1 is unlocked), the store holds every stored value
// of the dump's record, as the game had it at the end. A player who died has his game over in the trace,
// its score kept as the best one at least.
void CheckEarnedKept(const Outcome& run, const StoreRows& after, Problems& problems);

// Whether the game had read its record when the run ended.
bool RecordWasRead(const Outcome& run);

} // namespace soak
