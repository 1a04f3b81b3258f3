#pragma once
// The two frame loops: headless (fixed steps, off-screen pictures only when captured) and the window.
#include "host/desktop/Options.h"
#include "host/devtools/Script.h"

namespace host {

struct RunResult {
    int exitCode = 0;
    unsigned long frames = 0;
};

class AudioCapture;
// With `audio`, every frame waits for its sound (--audio-out).
RunResult runHeadless(const Options& options, Script& script, AudioCapture* audio = nullptr);

class Window;
RunResult runWindow(const Options& options, Script& script, Window& window);

} // namespace host
