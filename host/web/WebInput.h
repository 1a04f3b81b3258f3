#pragma once
// The browser's input as the engine takes it, through the desktop's router and gamepad translation: the
// left mouse button as touch 0, the right button, pointer motion, the page's keys (WebKeys) and gamepads
// (the browser's Gamepad API through SDL's game controllers), the page hidden or shown as background and
// foreground. Every finger on a touch screen is a touch of its own besides. Positions arrive in the canvas's
// CSS pixels (origin top left) and go through the letterbox, placed as the running scene asks, into frame
// pixels (y up).
#include "host/common/Gamepads.h"
#include "host/common/InputRouter.h"

#include <SDL.h>

#include <array>
#include <map>

namespace host::web {

class WebInput {
public:
    void setWindowSize(const engine::Size& frame, int width, int height);
    void handle(const SDL_Event& event);
    // After the frame's events.
    void readSticks();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return router.isInBackground(); }
    int getGamepadCount() const { return pads.getOpenCount(); }
    InputRouter& getRouter() { return router; }

private:
    static constexpr size_t kFingers = 10;

    void mouseButton(const SDL_MouseButtonEvent& b);
    void finger(const SDL_TouchFingerEvent& f);
    void cancelFingers();
    // The touch id for a finger, from 1 up; -1 when all slots are taken (a began claims one).
    int fingerTouch(SDL_FingerID id, bool claim);
    engine::Vec2 fingerPoint(const SDL_TouchFingerEvent& f) const;

    InputRouter router;
    Gamepads pads{router, true};
    std::map<SDL_JoystickID, std::array<Sint16, 4>> sticks; // as each pad's sticks were last read
    int windowWidth = 1, windowHeight = 1;
    struct Finger {
        bool down = false;
        SDL_FingerID id = 0;
        engine::Vec2 last;
    };
    std::array<Finger, kFingers> fingers;
};

} // namespace host::web
