#pragma once
// Delivers window input to the engine: the left button as touch 0, the right button, pointer motion,
// keys and gamepads to the application's desktop listener, focus changes and window close to the application.
// Window positions (origin top left) go through the letterbox into frame pixels (y up). The window loop and
// the script player both come through here, so a scripted run sees exactly what a person would cause.
#include "engine/render/Letterbox.h"
#include "host/common/replay/Recording.h"

namespace host {

class InputTap;

class InputRouter {
public:
    // The frame is the launch size; the window may be any size (in the units pointer events come in).
    void setWindowSize(const engine::Size& frame, int width, int height);
    // The fit of the frame in the window, placed as the running scene asks.
    engine::Letterbox getLetterbox() const;

    void leftDown(float x, float y);
    void leftUp(float x, float y);
    void pointerMoved(float x, float y);
    void rightDown(float x, float y);
    void rightUp(float x, float y);
    void keyDown(unsigned short code);
    void keyUp(unsigned short code);
    void fullscreenChanged(bool fullscreen);
    // Gamepads, by the game's button and stick numbers (see Gamepads). Presses in the background are
    // dropped; releases and the sticks always arrive.
    void padConnected(bool connected);
    void padButtonDown(int button);
    void padButtonUp(int button);
    void padStick(int stick, float x, float y);
    // A touch screen's finger as touch `touch` (1 up), already in frame pixels: TOUCH_BEGAN, _MOVED, _ENDED
    // or _CANCELLED.
    void finger(replay::EventKind kind, int touch, const engine::Vec2& framePoint);

    // Focus loss and minimising both arrive; the application hears of the first only. From then until the
    // foreground, button and key presses and pointer motion are dropped (releases still pass).
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background; }
    // The quit path (the window closed, a quit signal, a script's quit): asked for during a frame's input,
    // taken by `closeIfRequested` once the frame has run, so that the save keeps what the frame earned; the
    // game then saves and asks to end.
    void closeRequested() { closePending = true; }
    void closeIfRequested();

    // Not owned; null for none. Every person's input passes it.
    void setTap(InputTap* newTap) { tap = newTap; }
    InputTap* getTap() const { return tap; }
    // Input in the game's own terms (a recording played back): past the tap, straight to the game.
    void deliverToGame(const replay::InputEvent& event);

private:
    bool admit(replay::EventKind kind, int code = 0, float x = 0, float y = 0);
    void send(const replay::InputEvent& event);

    InputTap* tap = nullptr;
    engine::Size frame{1, 1};
    int windowWidth = 1, windowHeight = 1;
    bool leftHeld = false;
    engine::Vec2 lastTouch;
    bool background = false;
    bool closePending = false;
};

} // namespace host
