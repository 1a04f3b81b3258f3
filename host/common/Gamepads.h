#pragma once
// Gamepads through SDL's game-controller API: opened as they are plugged in (SDL reports those present at
// start as plugged in too) and closed as they go. Their buttons, left and right sticks and triggers reach
// the game through the input router as the game's own numbers (Common/GamepadInput.h): the sticks with a
// round dead zone, y up; the triggers as buttons, pressed past half way and let go under a quarter. Every
// pad drives the one player. A scripted run hands it the same SDL events the window's queue would.
#include "host/common/InputRouter.h"

#include <SDL.h>

#include <map>

namespace host {

class Gamepads {
public:
    static constexpr int kDeadZone = 8000; // of 32767 round the stick's rest
    static constexpr int kTriggerDown = 16384;
    static constexpr int kTriggerUp = 8192;

    // `openDevices`: open what is plugged in (a window run); without it plugging is only reported.
    Gamepads(InputRouter& router, bool openDevices);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes the SDL_CONTROLLER* events; whether it was one.
    bool handle(const SDL_Event& event);
    // A pad a script plugs in or out, in a window as headless: no device to open, only what plugging one
    // in or out tells the game (a pad that goes lets go of everything).
    void scriptedPad(bool plugged);
    int getOpenCount() const { return int(controllers.size()); }

private:
    void added(int deviceIndex);
    void removed(SDL_JoystickID id);
    void button(int sdlButton, bool down);
    void axis(int sdlAxis, int value);
    void sendStick(int stick);
    void trigger(int which, int value);
    // A pad that goes lets go of everything it held.
    void releaseAll();

    InputRouter& router;
    bool openDevices;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    int raw[SDL_CONTROLLER_AXIS_MAX] = {};
    float sent[2][2] = {}; // the direction each stick last reported
    bool triggerHeld[2] = {};
    unsigned held = 0; // our button ids held, one bit each
};

} // namespace host
