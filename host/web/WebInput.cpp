#include "host/web/WebInput.h"

#include "engine/core/Director.h"
#include "host/web/WebKeys.h"

namespace host::web {

void WebInput::setWindowSize(const engine::Size& frame, int width, int height) {
    windowWidth = width > 0 ? width : 1;
    windowHeight = height > 0 ? height : 1;
    router.setWindowSize(frame, windowWidth, windowHeight);
}

void WebInput::handle(const SDL_Event& e) {
    unsigned short usage = 0;
    bool down = false;
    if (isPageKey(e, usage, down)) {
        down ? router.keyDown(usage) : router.keyUp(usage);
        return;
    }
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButton(e.button);
        break;
    case SDL_MOUSEMOTION:
        // A finger's motion comes as its own touch.
        if (e.motion.which != SDL_TOUCH_MOUSEID) router.pointerMoved(float(e.motion.x), float(e.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(e.tfinger);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        sticks.erase(e.cdevice.which);
        pads.handle(e);
        break;
    default:
        pads.handle(e); // SDL's own key events name letters, not places: WebKeys has them
        break;
    }
}

// SDL's web joysticks do not say where the sticks rest as they open, so SDL takes a stick's first movement
// for its rest and sends nothing: the first push after plugging in would be lost. The sticks are read each
// frame, and a movement SDL kept to itself goes to the translation as SDL would have sent it (the same
// value twice changes nothing there).
void WebInput::readSticks() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
        if (!controller) continue;
        std::array<Sint16, 4>& last = sticks[id];
        for (int axis = SDL_CONTROLLER_AXIS_LEFTX; axis <= SDL_CONTROLLER_AXIS_RIGHTY; ++axis) {
            const Sint16 value = SDL_GameControllerGetAxis(controller, SDL_GameControllerAxis(axis));
            if (value == last[size_t(axis)]) continue;
            last[size_t(axis)] = value;
            SDL_Event e{};
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.which = id;
            e.caxis.axis = Uint8(axis);
            e.caxis.value = value;
            pads.handle(e);
        }
    }
}

void WebInput::mouseButton(const SDL_MouseButtonEvent& b) {
    if (b.which == SDL_TOUCH_MOUSEID) return;
    const bool down = b.type == SDL_MOUSEBUTTONDOWN;
    const float x = float(b.x), y = float(b.y);
    if (b.button == SDL_BUTTON_LEFT)
        down ? router.leftDown(x, y) : router.leftUp(x, y);
    else if (b.button == SDL_BUTTON_RIGHT)
        down ? router.rightDown(x, y) : router.rightUp(x, y);
}

engine::Vec2 WebInput::fingerPoint(const SDL_TouchFingerEvent& f) const {
    // Fingers come as fractions of the canvas.
    return router.getLetterbox().toFrame(f.x * float(windowWidth), f.y * float(windowHeight));
}

int WebInput::fingerTouch(SDL_FingerID id, bool claim) {
    for (size_t i = 0; i < kFingers; ++i)
        if (fingers[i].down && fingers[i].id == id) return int(i) + 1;
    if (!claim) return -1;
    for (size_t i = 0; i < kFingers; ++i)
        if (!fingers[i].down) {
            fingers[i].down = true;
            fingers[i].id = id;
            return int(i) + 1;
        }
    return -1;
}

void WebInput::finger(const SDL_TouchFingerEvent& f) {
    if (f.type == SDL_FINGERDOWN && fingerTouch(f.fingerId, false) >= 0) return; // already down
    // In the background a press would act on the game unseen, as the router's do.
    if (f.type == SDL_FINGERDOWN && router.isInBackground()) return;
    const int touch = fingerTouch(f.fingerId, f.type == SDL_FINGERDOWN);
    if (touch < 0) return;
    Finger& slot = fingers[size_t(touch - 1)];
    slot.last = fingerPoint(f);
    switch (f.type) {
    case SDL_FINGERDOWN:
        router.finger(replay::EventKind::TOUCH_BEGAN, touch, slot.last);
        break;
    case SDL_FINGERMOTION:
        router.finger(replay::EventKind::TOUCH_MOVED, touch, slot.last);
        break;
    default:
        slot.down = false;
        router.finger(replay::EventKind::TOUCH_ENDED, touch, slot.last);
        break;
    }
}

// Whatever was held when the page went away ends here: its release goes to another page.
void WebInput::cancelFingers() {
    for (size_t i = 0; i < kFingers; ++i)
        if (fingers[i].down) {
            fingers[i].down = false;
            router.finger(replay::EventKind::TOUCH_CANCELLED, int(i) + 1, fingers[i].last);
        }
}

void WebInput::enterBackground() {
    if (router.isInBackground()) return;
    cancelFingers();
    router.enterBackground();
}

void WebInput::enterForeground() {
    router.enterForeground();
}

} // namespace host::web
