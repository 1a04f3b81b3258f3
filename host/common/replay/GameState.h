#pragma once
// What a recording holds of the game beside its input: the checksum of its state that shows a replay
// going its own way, the store's values the game reads, and how a recorded game is started again.
#include "host/common/replay/Recording.h"

#include <functional>

namespace host::replay {

// The random state, the score, the wave and the zombies alive: any divergence shows in one of them soon.
std::uint32_t gameChecksum();
int currentScore();
int currentWave();

// Every stored value but the window's placement, which no game reads.
std::map<std::string, engine::UserDefault::Value> storeSnapshot();

// Starts the recorded game as it started: the store (a sandbox in memory holding the recording's values)
// and the manager's record read from it, the random state, then StartNewGame or ContinueGame. False when
// there is no play layer yet or nothing to continue.
bool startRecordedGame(const Recording& recording);
// As the recorded game started: now, or late in the coming frame's step (after every other update) for one
// the step started; `failed` hears of a start that could not be made.
bool startRecordedGameAsRecorded(const Recording& recording, std::function<void()> failed);
// At the end of the frame the game started in.
void settleRecordedStart(const Recording& recording);

} // namespace host::replay
