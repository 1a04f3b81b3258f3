/*
 * Turns SDL controller events into the game's own gamepad inputs and passes them to the router.
 * handle() sorts the events to a method for each kind, and scriptedPad() plugs a pad in or out
 * without SDL. All pads feed one shared state of held buttons, axis values, sent sticks and held
 * triggers, which is compared first so that the router hears of a button, stick or trigger only
 * when it changes. Unplugging lets go of everything held before the router is told the pad is
 * gone.
 */
#include "host/common/Gamepads.h"

#include "Common/GamepadInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

namespace {

// Buttons without a counterpart here become GAMEPAD_INPUT_NONE, which button() drops.
EGamepadInputIdentifier ButtonId(int sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        return GAMEPAD_BUTTON_A;
    case SDL_CONTROLLER_BUTTON_B:
        return GAMEPAD_BUTTON_B;
    case SDL_CONTROLLER_BUTTON_X:
        return GAMEPAD_BUTTON_X;
    case SDL_CONTROLLER_BUTTON_Y:
        return GAMEPAD_BUTTON_Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GAMEPAD_BUTTON_LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GAMEPAD_BUTTON_RIGHT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_START:
        return GAMEPAD_BUTTON_START;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GAMEPAD_BUTTON_BACK;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GAMEPAD_DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GAMEPAD_DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GAMEPAD_DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GAMEPAD_DPAD_RIGHT;
    default:
        return GAMEPAD_INPUT_NONE;
    }
}

constexpr EGamepadInputIdentifier kSticks[2] = {GAMEPAD_STICK_LEFT, GAMEPAD_STICK_RIGHT};
constexpr EGamepadInputIdentifier kTriggers[2] = {GAMEPAD_TRIGGER_LEFT, GAMEPAD_TRIGGER_RIGHT};

} // namespace

Gamepads::Gamepads(InputRouter& router, bool openDevices) : router(router), openDevices(openDevices) {}

Gamepads::~Gamepads() {
    for (auto& [id, controller] : controllers)
        SDL_GameControllerClose(controller);
}

bool Gamepads::handle(const SDL_Event& e) {
    switch (e.type) {
    // SDL gives a device index in the added event but an instance id in the removed one, so the
    // two values must not be mixed.
    case SDL_CONTROLLERDEVICEADDED:
        added(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        removed(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        axis(e.caxis.axis, e.caxis.value);
        return true;
    default:
        return false;
    }
}

void Gamepads::added(int deviceIndex) {
    if (openDevices) {
        SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
        if (!controller) {
            std::fprintf(stderr, "gamepad: cannot open device %d: %s\n", deviceIndex, SDL_GetError());
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // SDL counts opens of the same device, so this close only gives back the second one and
        // the stored controller stays open.
        if (controllers.count(id)) {
            SDL_GameControllerClose(controller); // reported twice
            return;
        }
        controllers[id] = controller;
    }
    router.padConnected(true);
}

void Gamepads::scriptedPad(bool plugged) {
    if (!plugged) releaseAll();
    router.padConnected(plugged);
}

// Without openDevices the map stays empty, and a removal still has to release the inputs and reach
// the router.
void Gamepads::removed(SDL_JoystickID id) {
    if (auto it = controllers.find(id); it != controllers.end()) {
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
    } else if (openDevices) {
        return; // not one of ours
    }
    releaseAll();
    router.padConnected(false);
}

void Gamepads::button(int sdlButton, bool down) {
    const EGamepadInputIdentifier id = ButtonId(sdlButton);
    if (id == GAMEPAD_INPUT_NONE) return;
    // Each id is a bit of held, so ids must stay below 32, the range releaseAll() scans.
    const unsigned bit = 1u << id;
    if (down == bool(held & bit)) return; // two pads, or a repeat
    // The state is known to differ here, so the flip sets the bit on a press and clears it on a
    // release.
    held ^= bit;
    if (down)
        router.padButtonDown(id);
    else
        router.padButtonUp(id);
}

void Gamepads::axis(int sdlAxis, int value) {
    if (sdlAxis < 0 || sdlAxis >= SDL_CONTROLLER_AXIS_MAX) return;
    raw[sdlAxis] = value;
    switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        sendStick(0);
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        sendStick(1);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        trigger(0, value);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        trigger(1, value);
        break;
    default:
        break;
    }
}

// Inside the dead zone the stick is at rest; beyond it the lean starts again from 0, up to 1.
void Gamepads::sendStick(int stick) {
    const int ax = stick == 0 ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    // SDL's Y axis grows downwards, so it is negated to make up positive; ax + 1 is the same
    // stick's Y, which SDL numbers right after its X.
    const float x = float(raw[ax]) / 32767.0f, y = -float(raw[ax + 1]) / 32767.0f;
    const float lean = std::sqrt(x * x + y * y), dead = float(kDeadZone) / 32767.0f;
    float dx = 0, dy = 0;
    if (lean > dead) {
        // Dividing by lean keeps the direction and replaces the length. A stick in the corner, x =
        // y = 1, has a lean of 1.41, capped to 1, so scale is 0.71 and it sends (0.71, 0.71), a
        // length of 1.
        const float scale = (std::min(lean, 1.0f) - dead) / (1 - dead) / lean;
        dx = x * scale;
        dy = y * scale;
    }
    // Inside the dead zone both values are exactly 0, so jitter there sends nothing after the
    // first return to rest.
    if (dx == sent[stick][0] && dy == sent[stick][1]) return;
    sent[stick][0] = dx;
    sent[stick][1] = dy;
    router.padStick(kSticks[stick], dx, dy);
}

void Gamepads::trigger(int which, int value) {
    // A held trigger is tested against kTriggerUp and a released one against kTriggerDown; with
    // the first below the second, a value wavering between them changes nothing.
    const bool down = triggerHeld[which] ? value >= kTriggerUp : value >= kTriggerDown;
    if (down == triggerHeld[which]) return;
    triggerHeld[which] = down;
    if (down)
        router.padButtonDown(kTriggers[which]);
    else
        router.padButtonUp(kTriggers[which]);
}

void Gamepads::releaseAll() {
    // Zeroing through axis() sends the centred stick and trigger releases by the usual path. The
    // class name is needed because the loop variable hides the method.
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        Gamepads::axis(axis, 0);
    for (int id = 0; id < 32; ++id) {
        if (!(held & (1u << id))) continue;
        // The bit goes before the router is called, so held already shows the button as released
        // during the call.
        held &= ~(1u << id);
        router.padButtonUp(id);
    }
}

} // namespace host
