#pragma once
// A recording played back as input: its first frame starts the recorded game (GameState), every later one
// delivers the recorded input and step, and the state's checksums are compared as they come.
#include "host/common/replay/InputSource.h"
#include "host/common/replay/Recording.h"

namespace host::replay {

class ReplaySource : public InputSource {
public:
    explicit ReplaySource(Recording recording) : rec(std::move(recording)) {}
    bool deliver(InputRouter& router) override;
    std::optional<float> step() const override;
    void stepped() override;
    bool done() const override { return started && next >= rec.frames.size(); }

    const Recording& recording() const { return rec; }
    bool hasStarted() const { return started; }
    // The game's frame the next delivery plays (0 starts it): frame k + 1 plays the recording's frame k.
    unsigned long gameFrame() const { return started ? (unsigned long)next + 1 : 0; }
    // The first frame whose checksum differed from the recording's; 0 while none did.
    unsigned long divergedAt() const { return diverged; }
    // Every checksum matched, and the score and the wave are the recording's.
    bool reproduced() const;
    bool startFailed() const { return failedStart; }

private:
    Recording rec;
    bool started = false;
    bool inStartFrame = false;
    std::size_t next = 0; // the recording's frame this frame plays
    unsigned long diverged = 0;
    bool failedStart = false;
};

} // namespace host::replay
