#pragma once
// Writes down a game as it is played: begun just before the game starts (the store's values, the random
// state), then each frame's input and step, with the state's checksum every kCheckpointInterval frames.
// The frame the game starts in is its frame 0: its input came before the start and is not the game's.
#include "Game/app/GameStartHook.h"
#include "host/common/replay/Recording.h"

#include <optional>

namespace host::replay {

class Recorder {
public:
    void begin(const GameStart& start, int frameWidth, int frameHeight, bool inStep);
    bool isRecording() const { return recording.has_value(); }
    void event(const InputEvent& event);
    // After each frame's step.
    void stepped(float dt);
    // The game so far, with its score and wave as they stand and `time` as its end; recording stops.
    Recording finish(std::int64_t time);
    void cancel() { recording.reset(); }

private:
    std::optional<Recording> recording;
    bool startFrame = false;
    std::vector<InputEvent> pending;
};

} // namespace host::replay
