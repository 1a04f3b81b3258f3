/*
 * Runs the game in a window, one pass of the loop for each frame. SDL events go through Loop to
 * the input router, then the script, the pads and the replay hub deliver theirs, and only then is
 * the game stepped, drawn and presented. Focus and visibility take a detour through
 * WindowPresence, which decides when the game hears of them. The pacer sleeps just before the
 * step, and the hub has the last word on the time step the game gets.
 */
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "host/desktop/ContentScale.h"
#include "host/desktop/FrameInput.h"
#include "host/desktop/Runners.h"
#include "host/desktop/Window.h"
#include "host/desktop/WindowPresence.h"
#include "host/devtools/Screenshots.h"
#include "host/devtools/TraceFile.h"
#include "host/devtools/dump/ReplayDump.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace host {

namespace {

// Holds references only, so the window, router and pads must outlive it; `frame` is the size taken
// from the director when the loop is made.
struct Loop {
    Window& window;
    InputRouter& router;
    Gamepads& pads;
    engine::Size frame;
    WindowPresence presence{};

    void resized() {
        int w = 0, h = 0;
        window.size(w, h);
        router.setWindowSize(frame, w, h);
    }

    void toggleFullscreen() {
        // The settling time counts from before the switch: one begun at 10000 ms settles at 10500,
        // so focus events the switch causes fall inside it.
        presence.switchedFullscreen(SDL_GetTicks());
        // The state reached is passed on, not the one asked for, so a failed switch leaves the
        // router with the truth.
        const bool fullscreen = window.toggleFullscreen();
        resized();
        router.fullscreenChanged(fullscreen);
    }

    void key(const SDL_KeyboardEvent& k) {
        const bool alt = k.keysym.mod & KMOD_ALT;
        const bool enter = k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER;
        // The shortcut is swallowed whole: its repeats and its release return here too, so they
        // neither switch again nor reach the game.
        if (k.keysym.sym == SDLK_F11 || (alt && enter)) {
            if (k.type == SDL_KEYDOWN && !k.repeat) toggleFullscreen();
            return;
        }
        if (k.repeat) return;
        // Scancodes name the key's place on the keyboard, so the game's keys stay put whatever the
        // layout.
        const auto code = (unsigned short)k.keysym.scancode;
        if (k.type == SDL_KEYDOWN)
            router.keyDown(code);
        else
            router.keyUp(code);
    }

    void windowEvent(const SDL_WindowEvent& w) {
        window.trackPlacement();
        switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            presence.focusLost(SDL_GetTicks());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            presence.minimised(SDL_GetTicks());
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            presence.focusGained(SDL_GetTicks());
            break;
        // Each of these means the window can be seen again, so each undoes an earlier minimise or
        // hide.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            presence.restored(SDL_GetTicks());
            break;
        default:
            break;
        }
    }

    // Focus loss and minimising, as they stand once a fullscreen switch has settled, to the game.
    void followPresence() {
        switch (presence.poll(SDL_GetTicks())) {
        case WindowPresence::EChange::AWAY:
            router.enterBackground();
            break;
        case WindowPresence::EChange::BACK:
            router.enterForeground();
            break;
        default:
            break;
        }
    }

    void button(const SDL_MouseButtonEvent& b) {
        const float x = float(b.x), y = float(b.y);
        const bool down = b.type == SDL_MOUSEBUTTONDOWN;
        if (b.button == SDL_BUTTON_LEFT)
            down ? router.leftDown(x, y) : router.leftUp(x, y);
        else if (b.button == SDL_BUTTON_RIGHT)
            down ? router.rightDown(x, y) : router.rightUp(x, y);
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            router.closeRequested();
            break;
        case SDL_WINDOWEVENT:
            windowEvent(e.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            button(e.button);
            break;
        case SDL_MOUSEMOTION:
            router.pointerMoved(float(e.motion.x), float(e.motion.y));
            break;
        default:
            // Event types not named above go to the pads, controller events among them.
            pads.handle(e);
            break;
        }
    }
};

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Waits out the pacer's time before the frame (to the microsecond, not in whole milliseconds) and begins it.
float paceFrame(Window& window, double interval) {
    FramePacer& pacer = window.getPacer();
    const double now = secondsNow();
    // Read before the wait, which may make the pacer give vsync up. Comparing before and after
    // calls stopVsync at that change, not on every later frame.
    const bool vsync = pacer.isPacedByVsync();
    const double wait = pacer.wait(now, interval);
    if (vsync && !pacer.isPacedByVsync()) window.stopVsync();
    // The sleep ends at a point in time, not after a duration, so time spent since `now` was read
    // does not lengthen it: now 10.000 and wait 0.004 wake at 10.004.
    if (wait > 0)
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(now + wait))));
    // The clock is read again because a sleep may overrun; the frame begins at the real time.
    return pacer.begin(secondsNow());
}

// Without the subsystem the game is played with mouse and keys; nothing else changes.
class GamepadSubsystem {
public:
    GamepadSubsystem() : ready(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        if (!ready) std::fprintf(stderr, "gamepad: no game controller support: %s\n", SDL_GetError());
    }
    ~GamepadSubsystem() {
        // Only a successful start is undone, since SDL counts the starts and stops of a subsystem.
        if (ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // A copy would stop the subsystem a second time.
    GamepadSubsystem(const GamepadSubsystem&) = delete;
    GamepadSubsystem& operator=(const GamepadSubsystem&) = delete;

private:
    bool ready;
};

} // namespace

RunResult runWindow(const Options& options, Script& script, Window& window,
                    const std::optional<ReplayPlan>& plan) {
    engine::Director& director = engine::Director::instance();
    InputRouter router;
    GamepadSubsystem subsystem; // before the pads, which close their devices first
    Gamepads pads(router, true);
    Loop loop{window, router, pads, director.getFrameSize()};
    // Gives the router a window size before the first pointer position has to be mapped.
    loop.resized();
    // The router learns of a scripted resize at once; SDL's own event is read only when a later
    // pass polls.
    FrameInput input(script, router, pads, options.autoplay, [&](int w, int h) {
        window.setSize(w, h);
        loop.resized();
    });
    Screenshots shots(options.screenshots);
    replay::ReplayHub hub(router, hubConfig(options, plan.has_value()));
    // Declared after the hub it refers to, so it is destroyed first.
    const ReplayDumpSection dump(hub);
    if (plan) startReplayPlan(*plan, hub);

    RunResult result;
    // Without a frame limit the loop runs until a quit or the end of a recording; a limit of 3
    // runs frames 0, 1 and 2.
    for (unsigned long f = 0; !options.frames || f < *options.frames; ++f) {
        setTraceFrame(f);
        SDL_Event event;
        // In the background nothing moves: wait for events instead of spinning.
        if (router.isInBackground() && SDL_WaitEventTimeout(&event, 100)) loop.handle(event);
        while (SDL_PollEvent(&event))
            loop.handle(event);
        // Polled once the queue is empty, so a focus loss and its return in the same batch cancel
        // out.
        loop.followPresence();
        input.deliver(f);
        if (plan) followReplayFrame(hub);
        hub.deliver();
        int pixelWidth = 0, pixelHeight = 0; // more than the window's size on a high-DPI display
        window.getRenderer().outputSize(pixelWidth, pixelHeight);
        director.setOutputSize(pixelWidth, pixelHeight);
        FollowContentScale(); // a window moved to a larger screen, fullscreen
        // The measured time goes in, but the game is stepped with what the hub returns, and the
        // hub is told that same value afterwards.
        const float dt = hub.step(paceFrame(window, director.getAnimationInterval()));
        director.step(dt);
        hub.stepped(dt);
        router.closeIfRequested(); // after the frame, so that the quit's save holds what it earned
        result.frames = f + 1;
        window.getRenderer().render(director.getDrawList(), loop.frame, director.getViewAlignment());
        // Taken between render and present, as SDL does not keep the back buffer's content once it
        // is presented.
        if (shots.wants(f) && !shots.take(f, window.getRenderer().sdl())) result.exitCode = 1;
        window.getRenderer().present();
        if (engine::Application::isQuitRequested() || hub.playedOnceFinished()) break;
    }
    if (plan && result.exitCode == 0) result.exitCode = finishReplayPlan(*plan, hub);
    // A picture that was asked for but never reached gives 1, in place of the replay's own status.
    if (!shots.reportMissed(result.frames)) result.exitCode = 1;
    return result;
}

} // namespace host
