#pragma once
// A recorded game: everything its run depends on (the frame size, the random state at its start, the
// store's values, how it started) and, frame by frame, the time step and the input the game received in
// its own terms (frame pixels, key codes, the game's pad buttons). docs/replay.md describes the file.
#include "engine/storage/UserDefault.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host::replay {

// The file's layout; another one is refused.
constexpr int kFormatVersion = 1;
// The game's rules as this build plays them: raise it with any change that makes an old game play out
// differently, so that its recordings are refused rather than played wrong.
constexpr int kSimulationVersion = 1;
// A checksum of the game's state is kept every this many frames.
constexpr unsigned kCheckpointInterval = 60;

// Touches carry their id in `code`: 0 the mouse's left button, 1 up a touch screen's fingers.
enum class EventKind : std::uint8_t {
    TOUCH_BEGAN,
    TOUCH_MOVED,
    TOUCH_ENDED,
    TOUCH_CANCELLED,
    MOUSE_MOVED, // x, y: whole frame pixels
    RIGHT_DOWN,
    RIGHT_UP,
    KEY_DOWN, // code: the key's scancode
    KEY_UP,
    PAD_DOWN, // code: the game's button
    PAD_UP,
    PAD_STICK,     // code: the stick; x, y its lean
    PAD_CONNECTED, // code: 1 plugged in, 0 out
    BACKGROUND,
    FOREGROUND,
    FULLSCREEN, // code: 1 on, 0 off
    COUNT
};

struct InputEvent {
    EventKind kind = EventKind::TOUCH_BEGAN;
    int code = 0;
    float x = 0, y = 0;
    bool operator==(const InputEvent&) const = default;
};

struct Frame {
    float dt = 0;
    std::vector<InputEvent> events; // delivered before the frame's step
    bool operator==(const Frame&) const = default;
};

using RandomState = std::array<std::uint16_t, 3>;

// What the list of games shows without reading the frames.
struct Summary {
    int score = 0;
    int wave = 0;
    int stage = 1;
    std::int64_t time = 0; // when the game ended, seconds since 1970 (UTC)
    std::uint32_t frames = 0;
    bool operator==(const Summary&) const = default;
};

struct Recording {
    int formatVersion = kFormatVersion;
    int simulationVersion = kSimulationVersion;
    Summary summary;
    int frameWidth = 0, frameHeight = 0;
    bool continued = false;     // the saved game continued, else a new game
    bool startedInStep = false; // started by the frame's step (a developer's start), else by its input
    int firstWave = 1;
    RandomState randomBefore{};      // just before the game started
    RandomState randomAfter{};       // at the end of the frame it started in
    float startDt = 0;               // that frame's step
    std::vector<float> buttonTimers; // then: when each menu button next draws a random number
    float playTime = 0; // before the start: the play layer's time, which runs on from game to game
    std::map<std::string, engine::UserDefault::Value> store;
    std::vector<Frame> frames;
    std::vector<std::uint32_t> checksums; // after frames kCheckpointInterval, 2x, ...
    // Never in a file: the attract mode's demo, played by the autoplayer from a start made now, so the
    // state after its start frame is whatever that frame made.
    bool demo = false;
};

} // namespace host::replay
