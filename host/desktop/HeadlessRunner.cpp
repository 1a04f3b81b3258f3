/*
 * Plays the game without a window. Each turn delivers the frame's input, steps the director by the
 * time the replay hub returns, reads that frame's sound and draws only when a screenshot is
 * wanted. A failed sound or picture does not stop the loop but sets the exit code to 1; the loop
 * ends at the frame limit, on a quit request or when the hub reports its playback finished.
 */
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/render/OffscreenTarget.h"
#include "host/desktop/AudioCapture.h"
#include "host/desktop/ContentScale.h"
#include "host/desktop/FrameInput.h"
#include "host/desktop/Runners.h"
#include "host/devtools/Screenshots.h"
#include "host/devtools/TraceFile.h"
#include "host/devtools/dump/ReplayDump.h"

#include <cstdio>

namespace host {

namespace {
constexpr float kStep = 1.0f / 60.0f;
}

// A pure function of seed, size, script and store: fixed steps, no clock, no device (but the sound's pipe
// with --audio-out, which only paces the frames).
RunResult runHeadless(const Options& options, Script& script, AudioCapture* audio,
                      const std::optional<ReplayPlan>& plan) {
    engine::Director& director = engine::Director::instance();
    const engine::Size frame(float(options.width), float(options.height));
    // A script's resize line changes these two only; frame keeps the size it had at launch.
    int outputWidth = options.width, outputHeight = options.height;
    InputRouter router;
    router.setWindowSize(frame, outputWidth, outputHeight);
    director.setOutputSize(outputWidth, outputHeight);
    FollowContentScale();
    std::unique_ptr<engine::OffscreenTarget> target; // made for the first captured frame
    Gamepads pads(router, false);
    FrameInput input(script, router, pads, options.autoplay, [&](int w, int h) {
        outputWidth = w;
        outputHeight = h;
        router.setWindowSize(frame, w, h);
        director.setOutputSize(w, h);
        FollowContentScale();
        // The old target has the old size, so the next captured frame makes a new one.
        target.reset();
    });
    Screenshots shots(options.screenshots);
    replay::ReplayHub hub(router, hubConfig(options, plan.has_value()));
    const ReplayDumpSection dump(hub);
    if (plan) startReplayPlan(*plan, hub);

    RunResult result;
    for (unsigned long f = 0; !options.frames || f < *options.frames; ++f) {
        setTraceFrame(f);
        input.deliver(f);
        if (plan) followReplayFrame(hub);
        hub.deliver();
        // The director and the hub's stepped call must get the same step, the one returned here,
        // not kStep.
        const float dt = hub.step(kStep);
        director.step(dt);
        hub.stepped(dt);
        router.closeIfRequested(); // after the frame, so that the quit's save holds what it earned
        result.frames = f + 1;
        // Takes the number of frames done, not the index: after frame 0 the file must hold one
        // frame of sound. A capture that was never opened returns true at once.
        if (audio && !audio->afterFrames(result.frames)) result.exitCode = 1;
        if (shots.wants(f)) {
            std::string error;
            // After a failure the target stays null, so the next wanted frame tries again.
            if (!target) target = engine::OffscreenTarget::create(outputWidth, outputHeight, error);
            if (!target) {
                std::fprintf(stderr, "headless: %s\n", error.c_str());
                result.exitCode = 1;
            } else {
                target->getRenderer().render(director.getDrawList(), frame, director.getViewAlignment());
                if (!shots.take(f, target->getRenderer().sdl())) result.exitCode = 1;
            }
        }
        // Checked last, so that the frame that quits still gets its sound and its picture.
        if (engine::Application::isQuitRequested() || hub.playedOnceFinished()) break;
    }
    // A replay's own result counts only when nothing failed before it; a missed screenshot then
    // overrides it with 1.
    if (plan && result.exitCode == 0) result.exitCode = finishReplayPlan(*plan, hub);
    if (!shots.reportMissed(result.frames)) result.exitCode = 1;
    return result;
}

} // namespace host
