#pragma once
// The attract mode's demo before any game was recorded: a new game on one of the unlocked stages, from
// the store as it stands, played by the autoplayer in a watch's sandbox like any watched game. It is a
// recording without input (the autoplayer taps instead) whose length bounds the demo.
#include "host/common/replay/Recording.h"

#include <memory>

namespace host {
class InputRouter;
namespace autoplay {
class AutoplayDriver;
}
} // namespace host

namespace host::replay {

constexpr float kDemoSeconds = 120;
constexpr float kDemoAfterDeathSeconds = 3; // the game over shows a moment, then the menus come back

// At the frame's size, from the random state as it is.
Recording MakeDemo(int frameWidth, int frameHeight);
// The autoplayer's seed for `demo`, from its random state.
long DemoSeed(const Recording& demo);

// The autoplayer that plays the demo, and whether the demo's game is over.
class DemoPlayer {
public:
    explicit DemoPlayer(long seed);
    ~DemoPlayer();
    DemoPlayer(const DemoPlayer&) = delete;
    DemoPlayer& operator=(const DemoPlayer&) = delete;

    // The frame's taps, straight to the game (the watch keeps a person's input from it).
    void frame(InputRouter& router);
    // Once its player has been dead a moment, or the game is gone.
    bool over(float dt);

private:
    std::unique_ptr<autoplay::AutoplayDriver> driver;
    float deadFor = 0;
    bool seenGame = false;
};

} // namespace host::replay
