// The real program in a window drawn by SDL's software renderer (SDL_RENDER_DRIVER=software), as on a
// machine without a usable GPU; measured from outside (program_run.h) on the display DISPLAY names
// (scripts/bench starts Xvfb). Skipped without one.
//
// BM_IdleMenuWindow: the main menu left alone in a 1280x720 window: the share of a core it takes.
// BM_BusyFrameWindow: a wave-30 game played by --autoplay in a 1920x1080 window: CPU time per frame and
// frames per second.
//
// Each figure is the difference between a short run and a long one on the same store, so the start and
// the shut-down drop out: what is left is steady frames.
#include "program_run.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using benchsupport::ProgramRun;

constexpr int kShortFrames = 240, kLongFrames = 840; // 10 s of steady frames between them

// SDL_RENDER_DRIVER=software for the programs started while it lives, as it was afterwards.
class SoftwareRenderer {
public:
    SoftwareRenderer() {
        if (const char* was = std::getenv("SDL_RENDER_DRIVER")) previous = was;
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    ~SoftwareRenderer() {
        if (previous)
            setenv("SDL_RENDER_DRIVER", previous->c_str(), 1);
        else
            unsetenv("SDL_RENDER_DRIVER");
    }
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

private:
    std::optional<std::string> previous;
};

struct Steady {
    double cpuSeconds = 0, wallSeconds = 0, frames = 0;
};

// The long run less the short one, summed over the iterations; false (and the benchmark skipped) when a
// run fails or there is no display.
bool measure(benchmark::State& state, const std::vector<std::string>& args, Steady& steady) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (DISPLAY is not set)");
        return false;
    }
    const SoftwareRenderer software;
    const testsupport::TempFolder folder("gf-bench");
    auto run = [&](int frames) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--frames", std::to_string(frames), "--data-dir", folder.path()});
        return benchsupport::runGravefield(a);
    };
    if (const ProgramRun first = run(kShortFrames); !first.ok) { // leaves the store and warm caches
        state.SkipWithError(first.error.c_str());
        return false;
    }
    for (auto _ : state) {
        const ProgramRun shortRun = run(kShortFrames), longRun = run(kLongFrames);
        if (!shortRun.ok || !longRun.ok) {
            state.SkipWithError((shortRun.ok ? longRun : shortRun).error.c_str());
            return false;
        }
        const double wall = longRun.secondsToExit - shortRun.secondsToExit;
        state.SetIterationTime(wall);
        steady.wallSeconds += wall;
        steady.cpuSeconds += longRun.cpuSeconds - shortRun.cpuSeconds;
        steady.frames += kLongFrames - kShortFrames;
    }
    return true;
}

void BM_IdleMenuWindow(benchmark::State& state) {
    Steady steady;
    if (!measure(state, {"--size", "1280x720"}, steady)) return;
    state.counters["core_percent"] = 100 * steady.cpuSeconds / steady.wallSeconds;
    state.counters["cpu_ms_per_frame"] = 1000 * steady.cpuSeconds / steady.frames;
}
BENCHMARK(BM_IdleMenuWindow)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BusyFrameWindow(benchmark::State& state) {
    Steady steady;
    if (!measure(
            state,
            {"--size", "1920x1080", "--autoplay", "--start-stage", "1", "--start-wave", "30", "--seed", "7"},
            steady))
        return;
    state.counters["cpu_ms_per_frame"] = 1000 * steady.cpuSeconds / steady.frames;
    state.counters["fps"] = steady.frames / steady.wallSeconds;
}
BENCHMARK(BM_BusyFrameWindow)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
