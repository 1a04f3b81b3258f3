#pragma once
// The autoplayer: each frame it looks at the game as a person sees it and taps, through the input
// router as the script's `tap` does (down on one frame, up on the next, window pixels), at a person's pace.
// Only touches: no keys, no right button, no pointer aiming. From launch it goes through the menus as a
// person does: PLAY, YES to a saved game, an unlocked stage. Both hosts link it: the desktop's --autoplay and
// the main menu's demo.
#include "host/common/autoplay/AutoplayMotion.h"
#include "host/common/autoplay/AutoplayPace.h"
#include "host/common/autoplay/AutoplayPlan.h"

#include <array>

namespace host {
class InputRouter;
}

namespace host::autoplay {

struct AutoplayStats {
    std::array<int, kTapKinds> taps = {};
    int dropped = 0; // taps that the game's own hit tests said would land elsewhere
};

class AutoplayDriver {
public:
    explicit AutoplayDriver(long seed);
    ~AutoplayDriver();
    AutoplayDriver(const AutoplayDriver&) = delete;
    AutoplayDriver& operator=(const AutoplayDriver&) = delete;

    void Frame(InputRouter& input);
    const AutoplayStats& Stats() const { return stats; }
    // The driver alive now, if any (the state dump reads its figures).
    static const AutoplayDriver* Running();

private:
    void Press(InputRouter& input, const Intent& intent);

    AutoplayRandom random;
    AutoplayPlan plan;
    AutoplayPace pace;
    AutoplayView view;
    AutoplayMotion motion;
    AutoplayStats stats;
    float clock = 0; // seconds of frames the driver has seen
    bool held = false;
    engine::Vec2 heldAt;
};

} // namespace host::autoplay
