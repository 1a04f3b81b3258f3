/*
 * Collects one game into a Recording, from begin through the calls of each frame to finish. Input
 * waits in a pending list until the frame's step is known, then both are stored as one Frame. The
 * start frame is kept apart: only its step and the state it left behind are noted.
 */
#include "host/common/replay/Recorder.h"

#include "Common/TextButton.h"
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"

#include "host/common/replay/GameState.h"
#include "host/common/replay/RandomState.h"

namespace host::replay {

void Recorder::begin(const GameStart& start, int frameWidth, int frameHeight, bool inStep) {
    Recording rec;
    rec.frameWidth = frameWidth;
    rec.frameHeight = frameHeight;
    rec.continued = start.continued;
    rec.startedInStep = inStep;
    rec.firstWave = start.firstWave;
    rec.summary.stage = start.stage;
    if (GameManager* manager = GameManager::InstanceOrNull())
        if (PlayLayer* layer = manager->GetPlayLayer()) rec.playTime = layer->View().session.time;
    rec.randomBefore = readRandomState();
    rec.store = storeSnapshot();
    recording = std::move(rec);
    startFrame = true;
    pending.clear();
}

void Recorder::event(const InputEvent& e) {
    if (recording && !startFrame) pending.push_back(e);
}

void Recorder::stepped(float dt) {
    if (!recording) return;
    if (startFrame) {
        startFrame = false;
        recording->startDt = dt;
        recording->randomAfter = readRandomState();
        recording->buttonTimers = TextButton::GetAllTimers();
        return;
    }
    // The move leaves pending in an unspecified state, so the clear below is what makes it empty
    // for the next frame.
    recording->frames.push_back(Frame{dt, std::move(pending)});
    pending.clear();
    // Counted after the push: the first checksum follows the 60th frame, the second the 120th.
    if (recording->frames.size() % kCheckpointInterval == 0) recording->checksums.push_back(gameChecksum());
}

// Needs a recording under way, as it takes the optional's value unchecked.
Recording Recorder::finish(std::int64_t time) {
    Recording rec = std::move(*recording);
    recording.reset();
    rec.summary.score = currentScore();
    rec.summary.wave = currentWave();
    rec.summary.time = time;
    rec.summary.frames = std::uint32_t(rec.frames.size());
    return rec;
}

} // namespace host::replay
