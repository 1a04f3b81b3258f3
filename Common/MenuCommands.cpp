/*
 * Turns keys, buttons and stick movements into the one set of menu commands. Keys and buttons are
 * plain lookups without state, and those with no meaning in a menu give MENU_COMMAND_NONE. The
 * stick needs memory between calls, so its walker has to see the movements back to rest as well as
 * the pushes.
 */
#include "Common/MenuCommands.h"

#include "Common/KeyCodes.h"

#include <algorithm>
#include <cmath>

EMenuCommand MenuCommandForKey(unsigned short key) {
    switch (key) {
    case kKeyUp:
        return MENU_COMMAND_UP;
    case kKeyDown:
        return MENU_COMMAND_DOWN;
    case kKeyLeft:
        return MENU_COMMAND_LEFT;
    case kKeyRight:
        return MENU_COMMAND_RIGHT;
    case kKeyTab:
        return MENU_COMMAND_NEXT;
    case kKeyEnter:
    case kKeyKeypadEnter:
    case kKeySpace:
        return MENU_COMMAND_ACCEPT;
    case kKeyEscape:
        return MENU_COMMAND_BACK;
    default:
        return MENU_COMMAND_NONE;
    }
}

EMenuCommand MenuCommandForButton(EGamepadInputIdentifier button) {
    switch (button) {
    case GAMEPAD_DPAD_UP:
        return MENU_COMMAND_UP;
    case GAMEPAD_DPAD_DOWN:
        return MENU_COMMAND_DOWN;
    case GAMEPAD_DPAD_LEFT:
        return MENU_COMMAND_LEFT;
    case GAMEPAD_DPAD_RIGHT:
        return MENU_COMMAND_RIGHT;
    case GAMEPAD_BUTTON_A:
    case GAMEPAD_BUTTON_START:
        return MENU_COMMAND_ACCEPT;
    case GAMEPAD_BUTTON_B:
    case GAMEPAD_BUTTON_BACK:
        return MENU_COMMAND_BACK;
    default:
        return MENU_COMMAND_NONE;
    }
}

// The lean is the larger axis, not the length: (0.5, 0.5) gives nothing. (0.7, 0.5) gives RIGHT
// and disarms; 0.5 is then too far out to arm again, 0.3 does. On an exact diagonal the vertical
// axis wins.
EMenuCommand StickWalker::Push(engine::Vec2 d) {
    const float lean = std::max(std::fabs(d.x), std::fabs(d.y));
    if (lean < kRest) armed = true;
    if (!armed || lean < kPush) return MENU_COMMAND_NONE;
    armed = false;
    if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? MENU_COMMAND_RIGHT : MENU_COMMAND_LEFT;
    return d.y > 0 ? MENU_COMMAND_UP : MENU_COMMAND_DOWN;
}
