/*
 * Pointer, finger, key, button and stick input takes one path: positions from the window become
 * frame pixels, the tap is asked through `admit`, and `send` hands the event to the game and then
 * tells the tap. Fullscreen and pad connection changes skip the question, and focus changes ignore
 * its answer. Between calls the router remembers whether the left button is down, where its touch
 * last was, whether the window is in the background and whether a close is waiting.
 * `setWindowSize` has to come before the first pointer event, since frame and window both start as
 * 1 by 1.
 */
#include "host/common/InputRouter.h"

#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "host/common/InputTap.h"

#include <cmath>

namespace host {

namespace {

using replay::EventKind;
using replay::InputEvent;

// Moves, ends and cancels below write this id as a plain 0, so a change here alone would begin a
// touch that nothing ends.
constexpr int kMouseTouchId = 0;

// Null without an application or without its listener. Callers test it before `send`, so the tap
// is not told of an event that nobody received.
engine::DesktopInputListener* listener() {
    engine::Application* app = engine::Application::sharedApplication();
    return app ? app->getDesktopInputListener() : nullptr;
}

engine::TouchDispatcher& touches() {
    return engine::Director::instance().getTouchDispatcher();
}

// Rounds to the nearest pixel, halves away from zero: 10.6 gives 11 and -0.6 gives -1, where a
// plain cast would give 10 and 0.
int whole(float v) {
    return int(std::lround(v));
}

} // namespace

void InputRouter::setWindowSize(const engine::Size& frameSize, int width, int height) {
    frame = frameSize;
    windowWidth = width;
    windowHeight = height;
}

// Worked out afresh on each call, because the alignment follows the running scene and a kept copy
// would go stale when the scene changes.
engine::Letterbox InputRouter::getLetterbox() const {
    return engine::Letterbox::fit(frame, windowWidth, windowHeight,
                                  engine::Director::instance().getViewAlignment());
}

// Without a tap everything is let through. For pointer motion and the right button the tap sees
// the exact position here, but the rounded one in `delivered`.
bool InputRouter::admit(EventKind kind, int code, float x, float y) {
    return !tap || tap->admit(InputEvent{kind, code, x, y});
}

// The one way into the game: a person's input (heard by the tap) and a recording's alike.
void InputRouter::send(const InputEvent& e) {
    deliverToGame(e);
    if (tap) tap->delivered(e);
}

// Reads and changes none of the router's own state: a touch played back from a recording does not
// set `leftHeld`, and the background does not stop it. Touches and focus changes are dealt with
// first because they need no listener.
void InputRouter::deliverToGame(const InputEvent& e) {
    const engine::Vec2 p(e.x, e.y);
    engine::DesktopInputListener* l = listener();
    engine::Application* app = engine::Application::sharedApplication();
    switch (e.kind) {
    case EventKind::TOUCH_BEGAN:
        return touches().touchBegan(e.code, p);
    case EventKind::TOUCH_MOVED:
        return touches().touchMoved(e.code, p);
    case EventKind::TOUCH_ENDED:
        return touches().touchEnded(e.code, p);
    case EventKind::TOUCH_CANCELLED:
        return touches().touchCancelled(e.code, p);
    case EventKind::BACKGROUND:
        if (app) app->applicationDidEnterBackground();
        return;
    case EventKind::FOREGROUND:
        if (app) app->applicationWillEnterForeground();
        return;
    default:
        break;
    }
    if (!l) return;
    switch (e.kind) {
    case EventKind::MOUSE_MOVED:
        return l->onMouseMoved(whole(e.x), whole(e.y));
    case EventKind::RIGHT_DOWN:
        return l->onMouseRightDown(whole(e.x), whole(e.y));
    case EventKind::RIGHT_UP:
        return l->onMouseRightUp(whole(e.x), whole(e.y));
    case EventKind::KEY_DOWN:
        // Codes from `keyDown` and `keyUp` started as unsigned short, so narrowing them back loses
        // nothing.
        return l->onKeyDown((unsigned short)e.code);
    case EventKind::KEY_UP:
        return l->onKeyUp((unsigned short)e.code);
    case EventKind::PAD_DOWN:
        return l->onGamepadButtonDown(e.code);
    case EventKind::PAD_UP:
        return l->onGamepadButtonUp(e.code);
    case EventKind::PAD_STICK:
        return l->onGamepadStick(e.code, e.x, e.y);
    case EventKind::PAD_CONNECTED:
        return l->onGamepadConnected(e.code != 0);
    case EventKind::FULLSCREEN:
        return l->onFullscreenStateChanged(e.code != 0);
    default:
        return;
    }
}

// In the background the game is stopped and waits in its pause menu: pointer and key presses would act on
// it unseen (a QUIT, a RESUME), so they stop here. Releases still pass; a held touch was cancelled.
void InputRouter::leftDown(float x, float y) {
    if (leftHeld || background) return;
    const engine::Vec2 p = getLetterbox().toFrame(x, y);
    if (!admit(EventKind::TOUCH_BEGAN, kMouseTouchId, p.x, p.y)) return;
    // Set only once the tap has let the press through. After a refused press, `leftUp` finds
    // nothing held and the game gets no end for a touch it never saw begin.
    leftHeld = true;
    lastTouch = p;
    send({EventKind::TOUCH_BEGAN, kMouseTouchId, p.x, p.y});
}

void InputRouter::leftUp(float x, float y) {
    if (!leftHeld) return;
    // Cleared before the tap is asked, so that a refused release still leaves the router ready for
    // the next press.
    leftHeld = false;
    const engine::Vec2 p = getLetterbox().toFrame(x, y);
    if (!admit(EventKind::TOUCH_ENDED, 0, p.x, p.y)) return;
    send({EventKind::TOUCH_ENDED, 0, p.x, p.y});
}

void InputRouter::pointerMoved(float x, float y) {
    if (background) return;
    const engine::Vec2 p = getLetterbox().toFrame(x, y);
    if (!admit(EventKind::MOUSE_MOVED, 0, p.x, p.y)) return;
    // One answer from the tap covers both events. With the button down, a move to (100.6, 50.2)
    // goes out as a touch move at that point and then as mouse motion at (101, 50).
    if (leftHeld) {
        lastTouch = p;
        send({EventKind::TOUCH_MOVED, 0, p.x, p.y});
    }
    if (listener()) send({EventKind::MOUSE_MOVED, 0, float(whole(p.x)), float(whole(p.y))});
}

void InputRouter::rightDown(float x, float y) {
    if (background) return;
    const engine::Vec2 p = getLetterbox().toFrame(x, y);
    if (!admit(EventKind::RIGHT_DOWN, 0, p.x, p.y)) return;
    if (listener()) send({EventKind::RIGHT_DOWN, 0, float(whole(p.x)), float(whole(p.y))});
}

// No background test here, unlike `rightDown`: a button held when the focus went must still come
// up.
void InputRouter::rightUp(float x, float y) {
    const engine::Vec2 p = getLetterbox().toFrame(x, y);
    if (!admit(EventKind::RIGHT_UP, 0, p.x, p.y)) return;
    if (listener()) send({EventKind::RIGHT_UP, 0, float(whole(p.x)), float(whole(p.y))});
}

void InputRouter::keyDown(unsigned short code) {
    // The background is tested first, so the tap is not asked about a press that is dropped
    // anyway.
    if (background || !admit(EventKind::KEY_DOWN, code)) return;
    if (listener()) send({EventKind::KEY_DOWN, code});
}

void InputRouter::keyUp(unsigned short code) {
    if (!admit(EventKind::KEY_UP, code)) return;
    if (listener()) send({EventKind::KEY_UP, code});
}

void InputRouter::fullscreenChanged(bool fullscreen) {
    if (listener()) send({EventKind::FULLSCREEN, fullscreen ? 1 : 0});
}

void InputRouter::padConnected(bool connected) {
    if (listener()) send({EventKind::PAD_CONNECTED, connected ? 1 : 0});
}

void InputRouter::padButtonDown(int button) {
    if (background || !admit(EventKind::PAD_DOWN, button)) return;
    if (listener()) send({EventKind::PAD_DOWN, button});
}

void InputRouter::padButtonUp(int button) {
    if (!admit(EventKind::PAD_UP, button)) return;
    if (listener()) send({EventKind::PAD_UP, button});
}

// Neither the background nor an earlier begin is checked; keeping each finger's events in order is
// up to the caller.
void InputRouter::finger(EventKind kind, int touch, const engine::Vec2& p) {
    if (!admit(kind, touch, p.x, p.y)) return;
    send({kind, touch, p.x, p.y});
}

// Always: a stick let go in the background must not lean on when the game comes back.
void InputRouter::padStick(int stick, float x, float y) {
    if (!admit(EventKind::PAD_STICK, stick, x, y)) return;
    if (listener()) send({EventKind::PAD_STICK, stick, x, y});
}

void InputRouter::enterBackground() {
    if (background) return;
    background = true;
    admit(EventKind::BACKGROUND); // a watched game ends: the background belongs to the player's
    // The button's release would go to another window: the touch ends here.
    if (leftHeld) {
        // Sent without asking the tap, and ahead of BACKGROUND, so the game is rid of the touch
        // before it is told to stop. Focus loss brings no position, hence the last one sent. A
        // release that still arrives finds `leftHeld` false and does nothing.
        leftHeld = false;
        send({EventKind::TOUCH_CANCELLED, 0, lastTouch.x, lastTouch.y});
    }
    if (engine::Application::sharedApplication()) send({EventKind::BACKGROUND});
}

void InputRouter::enterForeground() {
    if (!background) return;
    // Only the block on presses is lifted. The touch cancelled on the way out is not taken up
    // again; it needs a new press.
    background = false;
    admit(EventKind::FOREGROUND);
    if (engine::Application::sharedApplication()) send({EventKind::FOREGROUND});
}

// Once the game has saved and asked to end, a second request (a signal after QUIT, the window closed in the
// same frame) has nothing to add.
void InputRouter::closeIfRequested() {
    if (!closePending) return;
    // Cleared before the work below, so a close asked for while that runs is kept for the next
    // call.
    closePending = false;
    if (engine::Application::isQuitRequested()) return;
    if (tap) tap->beforeQuit();
    // Without an application there is nobody to save and ask to end, so the quit is requested
    // directly.
    if (auto* app = engine::Application::sharedApplication())
        app->applicationQuitRequested();
    else
        engine::Application::requestQuit();
}

} // namespace host
