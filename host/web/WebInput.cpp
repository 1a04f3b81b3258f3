#include "host/web/WebInput.h"

#include "engine/core/Director.h"
#include "engine/platform/Application.h"

#include <cmath>

namespace host::web {

namespace {

engine::DesktopInputListener* listener() {
    engine::Application* app = engine::Application::sharedApplication();
    return app ? app->getDesktopInputListener() : nullptr;
}

engine::TouchDispatcher& touches() {
    return engine::Director::instance().getTouchDispatcher();
}

// F11 and Alt+Enter belong to the page's fullscreen switch (shell.html), as they do to the desktop's.
bool isFullscreenKey(const SDL_Keysym& k) {
    const bool enter = k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER;
    return k.sym == SDLK_F11 || ((k.mod & KMOD_ALT) && enter);
}

} // namespace

void WebInput::setWindowSize(const engine::Size& frame, int width, int height) {
    windowWidth = width > 0 ? width : 1;
    windowHeight = height > 0 ? height : 1;
    letterbox = engine::Letterbox::fit(frame, windowWidth, windowHeight);
}

void WebInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButton(e.button);
        break;
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // a finger, which comes as its own touch
        const engine::Vec2 p = letterbox.toFrame(float(e.motion.x), float(e.motion.y));
        if (leftHeld) {
            lastMouse = p;
            touches().touchMoved(kMouseTouch, p);
        }
        if (auto* l = listener()) l->onMouseMoved(int(std::lround(p.x)), int(std::lround(p.y)));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(e.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(e.key);
        break;
    default:
        break;
    }
}

void WebInput::mouseButton(const SDL_MouseButtonEvent& b) {
    if (b.which == SDL_TOUCH_MOUSEID) return;
    const bool down = b.type == SDL_MOUSEBUTTONDOWN;
    const engine::Vec2 p = letterbox.toFrame(float(b.x), float(b.y));
    if (b.button == SDL_BUTTON_LEFT) {
        if (down == leftHeld) return;
        leftHeld = down;
        lastMouse = p;
        down ? touches().touchBegan(kMouseTouch, p) : touches().touchEnded(kMouseTouch, p);
    } else if (b.button == SDL_BUTTON_RIGHT) {
        auto* l = listener();
        const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
        if (l) down ? l->onMouseRightDown(x, y) : l->onMouseRightUp(x, y);
    }
}

engine::Vec2 WebInput::fingerPoint(const SDL_TouchFingerEvent& f) const {
    // Fingers come as fractions of the canvas.
    return letterbox.toFrame(f.x * float(windowWidth), f.y * float(windowHeight));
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
    const int touch = fingerTouch(f.fingerId, f.type == SDL_FINGERDOWN);
    if (touch < 0) return;
    Finger& slot = fingers[size_t(touch - 1)];
    slot.last = fingerPoint(f);
    switch (f.type) {
    case SDL_FINGERDOWN:
        touches().touchBegan(touch, slot.last);
        break;
    case SDL_FINGERMOTION:
        touches().touchMoved(touch, slot.last);
        break;
    default:
        slot.down = false;
        touches().touchEnded(touch, slot.last);
        break;
    }
}

void WebInput::key(const SDL_KeyboardEvent& k) {
    if (k.repeat || isFullscreenKey(k.keysym)) return;
    auto* l = listener();
    if (!l) return;
    const auto code = (unsigned short)k.keysym.scancode;
    k.type == SDL_KEYDOWN ? l->onKeyDown(code) : l->onKeyUp(code);
}

// Whatever was held when the page went away ends here: its release goes to another page.
void WebInput::cancelAll() {
    if (leftHeld) {
        leftHeld = false;
        touches().touchCancelled(kMouseTouch, lastMouse);
    }
    for (size_t i = 0; i < kFingers; ++i)
        if (fingers[i].down) {
            fingers[i].down = false;
            touches().touchCancelled(int(i) + 1, fingers[i].last);
        }
}

void WebInput::enterBackground() {
    if (background) return;
    background = true;
    cancelAll();
    if (auto* app = engine::Application::sharedApplication()) app->applicationDidEnterBackground();
}

void WebInput::enterForeground() {
    if (!background) return;
    background = false;
    if (auto* app = engine::Application::sharedApplication()) app->applicationWillEnterForeground();
}

} // namespace host::web
