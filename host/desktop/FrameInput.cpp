#include "host/desktop/FrameInput.h"

#include "host/desktop/Autoplay.h"

#include <cstdio>

namespace host {

FrameInput::FrameInput(Script& script, InputRouter& router, bool autoplay, Resize resize)
    : script(script), router(router), autoplay(autoplay), resize(std::move(resize)) {
    if (autoplay && !autoplayDriver())
        std::fprintf(stderr, "autoplay: nothing to play in this build; running without it\n");
}

void FrameInput::deliver(unsigned long frame) {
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
    }
}

} // namespace host
