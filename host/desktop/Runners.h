#pragma once
// The two frame loops: headless (fixed steps, off-screen pictures only when captured) and the window.
#include "host/desktop/Options.h"
#include "host/desktop/ReplayRun.h"
#include "host/devtools/Script.h"

#include <optional>

namespace host {

struct RunResult {
    int exitCode = 0;
    unsigned long frames = 0;
};

class AudioCapture;
// With `audio`, every frame waits for its sound (--audio-out); with a plan, the run plays its recording and
// ends with it.
RunResult runHeadless(const Options& options, Script& script, AudioCapture* audio = nullptr,
                      const std::optional<ReplayPlan>& plan = std::nullopt);

class Window;
RunResult runWindow(const Options& options, Script& script, Window& window,
                    const std::optional<ReplayPlan>& plan);

} // namespace host
