#pragma once
// The browser's input as the engine takes it: the left mouse button as touch 0 and every finger on a touch
// screen as a touch of its own, the right button, pointer motion and keys to the application's desktop
// listener, the page hidden or shown as background and foreground. Positions arrive in the canvas's CSS
// pixels (origin top left) and go through the letterbox into frame pixels (y up).
#include "engine/render/Letterbox.h"

#include <SDL.h>

#include <array>

namespace host::web {

class WebInput {
public:
    void setWindowSize(const engine::Size& frame, int width, int height);
    void handle(const SDL_Event& event);

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background; }

private:
    static constexpr int kMouseTouch = 0;
    static constexpr size_t kFingers = 10;

    void mouseButton(const SDL_MouseButtonEvent& b);
    void finger(const SDL_TouchFingerEvent& f);
    void key(const SDL_KeyboardEvent& k);
    void cancelAll();
    // The touch id for a finger, from 1 up; -1 when all slots are taken (a began claims one).
    int fingerTouch(SDL_FingerID id, bool claim);
    engine::Vec2 fingerPoint(const SDL_TouchFingerEvent& f) const;

    engine::Letterbox letterbox;
    int windowWidth = 1, windowHeight = 1;
    bool leftHeld = false;
    engine::Vec2 lastMouse;
    struct Finger {
        bool down = false;
        SDL_FingerID id = 0;
        engine::Vec2 last;
    };
    std::array<Finger, kFingers> fingers;
    bool background = false;
};

} // namespace host::web
