/*
 * Gathers a frame's extra input and passes it on in a fixed order: a pending quit signal, then the
 * script's lines for that frame, then the autoplay driver. Pointer, key and lifecycle lines go to
 * the router, pad lines to the gamepads as SDL events, and a resize to the callback given at
 * construction. The script, router and pads are held by reference, so they must outlive this
 * object.
 */
#include "host/desktop/FrameInput.h"

#include "host/desktop/QuitSignals.h"
#include "host/devtools/Autoplay.h"

#include <cstdio>

namespace host {

namespace {

// The event a pad would send for a script's button or axis line.
SDL_Event PadEvent(const ScriptEvent& e) {
    SDL_Event event{};
    switch (e.verb) {
    case ScriptVerb::PadDown:
    case ScriptVerb::PadUp:
        event.type = e.verb == ScriptVerb::PadDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        // In a pad line x is the button or axis number and y the axis position, not a point on the
        // screen.
        event.cbutton.button = Uint8(e.x);
        event.cbutton.state = e.verb == ScriptVerb::PadDown ? SDL_PRESSED : SDL_RELEASED;
        break;
    case ScriptVerb::PadAxis:
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = Uint8(e.x);
        event.caxis.value = Sint16(e.y);
        break;
    default:
        // Other verbs would leave the event zeroed, but apply sends only the three pad verbs here.
        break;
    }
    return event;
}

} // namespace

FrameInput::FrameInput(Script& script, InputRouter& router, Gamepads& pads, bool autoplay, Resize resize)
    : script(script), router(router), pads(pads), autoplay(autoplay), resize(std::move(resize)) {
    // Only a warning: the driver is looked up again at each frame, so one set later still plays.
    if (autoplay && !autoplayDriver())
        std::fprintf(stderr, "autoplay: nothing to play in this build; running without it\n");
}

void FrameInput::deliver(unsigned long frame) {
    // A signal takes the same way out as a script's quit line: it asks the router to close, and
    // the frame still goes on.
    if (QuitSignals::take()) router.closeRequested();
    script.forFrame(frame, [this](const ScriptEvent& e) { apply(e); });
    if (autoplay && autoplayDriver()) autoplayDriver()(router, frame);
}

void FrameInput::apply(const ScriptEvent& e) {
    const float x = float(e.x), y = float(e.y);
    switch (e.verb) {
    case ScriptVerb::Down:
        router.leftDown(x, y);
        break;
    case ScriptVerb::Up:
        router.leftUp(x, y);
        break;
    case ScriptVerb::Move:
        router.pointerMoved(x, y);
        break;
    case ScriptVerb::RightDown:
        router.rightDown(x, y);
        break;
    case ScriptVerb::RightUp:
        router.rightUp(x, y);
        break;
    case ScriptVerb::Key:
        // A key line is a whole tap, down and up within one frame, so it cannot hold a key across
        // frames.
        router.keyDown((unsigned short)e.x);
        router.keyUp((unsigned short)e.x);
        break;
    case ScriptVerb::Background:
        router.enterBackground();
        break;
    case ScriptVerb::Foreground:
        router.enterForeground();
        break;
    case ScriptVerb::Resize:
        resize(e.x, e.y);
        break;
    case ScriptVerb::Quit:
        router.closeRequested();
        break;
    case ScriptVerb::PadDown:
    case ScriptVerb::PadUp:
    case ScriptVerb::PadAxis:
        pads.handle(PadEvent(e));
        break;
    // Not a device of the machine's: a window would try to open it.
    case ScriptVerb::PadAdded:
    case ScriptVerb::PadRemoved:
        pads.scriptedPad(e.verb == ScriptVerb::PadAdded);
        break;
    }
}

} // namespace host
