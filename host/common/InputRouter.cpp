#include "host/common/InputRouter.h"

#include "engine/core/Director.h"
#include "engine/platform/Application.h"

#include <cmath>

namespace host {

namespace {

constexpr int kMouseTouchId = 0;

engine::DesktopInputListener* listener() {
    engine::Application* app = engine::Application::sharedApplication();
    return app ? app->getDesktopInputListener() : nullptr;
}

engine::TouchDispatcher& touches() {
    return engine::Director::instance().getTouchDispatcher();
}

} // namespace

void InputRouter::setWindowSize(const engine::Size& frameSize, int width, int height) {
    frame = frameSize;
    windowWidth = width;
    windowHeight = height;
}

engine::Letterbox InputRouter::getLetterbox() const {
    return engine::Letterbox::fit(frame, windowWidth, windowHeight,
                                  engine::Director::instance().getViewAlignment());
}

// In the background the game is stopped and waits in its pause menu: pointer and key presses would act on
// it unseen (a QUIT, a RESUME), so they stop here. Releases still pass; a held touch was cancelled.
void InputRouter::leftDown(float x, float y) {
    if (leftHeld || background) return;
    leftHeld = true;
    lastTouch = getLetterbox().toFrame(x, y);
    touches().touchBegan(kMouseTouchId, lastTouch);
}

void InputRouter::leftUp(float x, float y) {
    if (!leftHeld) return;
    leftHeld = false;
    touches().touchEnded(kMouseTouchId, getLetterbox().toFrame(x, y));
}

void InputRouter::pointerMoved(float x, float y) {
    if (background) return;
    const engine::Vec2 p = getLetterbox().toFrame(x, y);
    if (leftHeld) {
        lastTouch = p;
        touches().touchMoved(kMouseTouchId, p);
    }
    if (auto* l = listener()) l->onMouseMoved(int(std::lround(p.x)), int(std::lround(p.y)));
}

void InputRouter::rightDown(float x, float y) {
    if (background) return;
    const engine::Vec2 p = getLetterbox().toFrame(x, y);
    if (auto* l = listener()) l->onMouseRightDown(int(std::lround(p.x)), int(std::lround(p.y)));
}

void InputRouter::rightUp(float x, float y) {
    const engine::Vec2 p = getLetterbox().toFrame(x, y);
    if (auto* l = listener()) l->onMouseRightUp(int(std::lround(p.x)), int(std::lround(p.y)));
}

void InputRouter::keyDown(unsigned short code) {
    if (background) return;
    if (auto* l = listener()) l->onKeyDown(code);
}

void InputRouter::keyUp(unsigned short code) {
    if (auto* l = listener()) l->onKeyUp(code);
}

void InputRouter::fullscreenChanged(bool fullscreen) {
    if (auto* l = listener()) l->onFullscreenStateChanged(fullscreen);
}

void InputRouter::padConnected(bool connected) {
    if (auto* l = listener()) l->onGamepadConnected(connected);
}

void InputRouter::padButtonDown(int button) {
    if (background) return;
    if (auto* l = listener()) l->onGamepadButtonDown(button);
}

void InputRouter::padButtonUp(int button) {
    if (auto* l = listener()) l->onGamepadButtonUp(button);
}

// Always: a stick let go in the background must not lean on when the game comes back.
void InputRouter::padStick(int stick, float x, float y) {
    if (auto* l = listener()) l->onGamepadStick(stick, x, y);
}

void InputRouter::enterBackground() {
    if (background) return;
    background = true;
    // The button's release would go to another window: the touch ends here.
    if (leftHeld) {
        leftHeld = false;
        touches().touchCancelled(kMouseTouchId, lastTouch);
    }
    if (auto* app = engine::Application::sharedApplication()) app->applicationDidEnterBackground();
}

void InputRouter::enterForeground() {
    if (!background) return;
    background = false;
    if (auto* app = engine::Application::sharedApplication()) app->applicationWillEnterForeground();
}

// Once the game has saved and asked to end, a second request (a signal after QUIT, the window closed in the
// same frame) has nothing to add.
void InputRouter::closeIfRequested() {
    if (!closePending) return;
    closePending = false;
    if (engine::Application::isQuitRequested()) return;
    if (auto* app = engine::Application::sharedApplication())
        app->applicationQuitRequested();
    else
        engine::Application::requestQuit();
}

} // namespace host
