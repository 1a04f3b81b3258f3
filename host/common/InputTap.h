#pragma once
// Looks at a person's input as the router takes it: lets it through to the game or keeps it (a watched
// replay keeps it, and a leaving press ends the watch), counts it against the idle time, and hears what
// reached the game in the game's own terms, which the recorder writes down.
#include "host/common/replay/Recording.h"

namespace host {

class InputTap {
public:
    virtual ~InputTap() = default;
    // A person's input before the game gets it (a press, a release, motion: `event` in the game's terms
    // as far as they are known); false keeps it from the game.
    virtual bool admit(const replay::InputEvent& event) = 0;
    // What reached the game from a person (not from a recording).
    virtual void delivered(const replay::InputEvent& event) = 0;
    // The quit path is about to save.
    virtual void beforeQuit() {}
};

} // namespace host
