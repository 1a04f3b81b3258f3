#pragma once
// The input a frame gets besides the window's own events: a quit signal, the script's lines for that frame
// and the autoplay driver.
#include "host/common/Gamepads.h"
#include "host/common/InputRouter.h"
#include "host/devtools/Script.h"

#include <functional>

namespace host {

class FrameInput {
public:
    using Resize = std::function<void(int width, int height)>;
    // The script's gamepad lines go to `pads` as the SDL events a pad would send; its pad, plugged in and
    // out, is the pads' scripted one.
    FrameInput(Script& script, InputRouter& router, Gamepads& pads, bool autoplay, Resize resize);
    void deliver(unsigned long frame);

private:
    void apply(const ScriptEvent& event);

    Script& script;
    InputRouter& router;
    Gamepads& pads;
    bool autoplay;
    Resize resize;
};

} // namespace host
