#pragma once
// What keys and gamepad buttons do in a menu: walk its entries, press the chosen one, go back. The menu
// scene and the pause menu read them through these, so every menu answers the same keys.
#include "Common/GamepadInput.h"
#include "engine/core/Geometry.h"

enum EMenuCommand {
    MENU_COMMAND_NONE = 0,
    MENU_COMMAND_UP,
    MENU_COMMAND_DOWN,
    MENU_COMMAND_LEFT,
    MENU_COMMAND_RIGHT,
    MENU_COMMAND_NEXT,   // Tab: the next entry in reading order, round to the first
    MENU_COMMAND_ACCEPT, // press the chosen entry
    MENU_COMMAND_BACK,
};

// Arrows walk, Tab goes to the next entry, Enter (either) and Space press, Escape goes back.
EMenuCommand MenuCommandForKey(unsigned short key);
// The d-pad walks, A and Start press, B and Back go back.
EMenuCommand MenuCommandForButton(EGamepadInputIdentifier button);

// A stick walks one entry per push: leaning past kPush it gives the axis it leans most along, then nothing
// until it has come back under kRest, so a held stick does not run through the list.
class StickWalker {
public:
    static constexpr float kPush = 0.6f;
    static constexpr float kRest = 0.35f;
    EMenuCommand Push(engine::Vec2 direction);
    void Reset() { armed = true; }

private:
    bool armed = true;
};
