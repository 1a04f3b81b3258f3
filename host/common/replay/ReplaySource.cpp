/*
 * Feeds a recording back to the game as input, one frame at a time. deliver(), step() and
 * stepped() run in that order each frame; only stepped() advances `next`, so the events and the
 * time step come from the same recorded frame.
 */
#include "host/common/replay/ReplaySource.h"

#include "host/common/InputRouter.h"
#include "host/common/replay/GameState.h"

namespace host::replay {

bool ReplaySource::deliver(InputRouter& router) {
    if (!started) {
        started = inStartFrame = true; // the start's own events are the game's frame 0
        if (!startRecordedGameAsRecorded(rec, [this] { failedStart = true; })) started = inStartFrame = false;
        return started;
    }
    if (next < rec.frames.size())
        for (const InputEvent& e : rec.frames[next].events)
            router.deliverToGame(e);
    return true;
}

std::optional<float> ReplaySource::step() const {
    if (!started) return {};
    if (inStartFrame) return rec.startDt;
    if (next < rec.frames.size()) return rec.frames[next].dt;
    return {};
}

void ReplaySource::stepped() {
    if (!started) return;
    // The start frame leaves `next` at 0, so the recording's frame 0 plays one frame later.
    if (inStartFrame) {
        inStartFrame = false;
        settleRecordedStart(rec);
        return;
    }
    if (next >= rec.frames.size()) return;
    ++next;
    if (next % kCheckpointInterval == 0 && !diverged) {
        // Checksum i belongs to the state after (i + 1) * kCheckpointInterval frames: two
        // intervals in, index 1 is compared. Only the first mismatch is kept.
        const std::size_t i = next / kCheckpointInterval - 1;
        if (i < rec.checksums.size() && rec.checksums[i] != gameChecksum()) diverged = (unsigned long)next;
    }
}

bool ReplaySource::reproduced() const {
    return done() && !diverged && !failedStart && currentScore() == rec.summary.score &&
           currentWave() == rec.summary.wave;
}

} // namespace host::replay
