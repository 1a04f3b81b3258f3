// The real program measured from outside (program_run.h).
//
// BM_StartToMenu: from the spawn of `gravefield --headless` to the end of its first main-menu frame. The
// program is told to stop after that frame, so the time runs to its exit (shut-down included: an upper
// bound); `menu_event_ms` is the time to the trace's menu scene event, which the menus' frame writes
// before it switches scenes and draws (a lower bound). /0 starts on the store a previous start left, as
// every start but the first does; /1 starts with no store, as a first start does (it creates and
// flushes one).
// BM_StartToMenuWindow: the same in a window, on the display DISPLAY names (scripts/bench starts Xvfb,
// whose GL is software); textures go to the device and the menu frame is presented. Skipped without one.
//
// BM_FrameCapWindow: the frame cap in a window where vsync is not had, on the display DISPLAY names, with
// SDL's software renderer (which says it syncs and stands in with a 16 ms sleep, 62.5 fps): the main menu
// for 420 frames, and the mean interval between frames over the last 300 of them from the dump's
// window.pacing. `interval_error_pct` is how far that is from 1/60 s. Skipped without a display.
//
// BM_PeakMemoryWave30: peak resident memory of a minute of `--autoplay` from a game at wave 30 (the
// wave-30 game, and what the autoplayer does once it is over).
//
// BM_PeakMemoryWindow/W/H: the same minute in a W x H window on the display DISPLAY names (scripts/bench
// starts an Xvfb large enough; its GL is software, so the textures live in the process), with the art the
// window chooses for its size: `content_scale` from the dump. Skipped without a display.
#include "program_run.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using benchsupport::ProgramRun;

const std::string kMenuScene = R"("event":"scene","scene":"menu")";

unsigned long tracedFrame(const std::string& line) {
    const size_t at = line.find("\"frame\":");
    return at == std::string::npos ? 0 : std::strtoul(line.c_str() + at + 8, nullptr, 10);
}

// `mode` is --headless or empty (a window).
void startToMenu(benchmark::State& state, const std::string& mode) {
    const bool freshStore = state.range(0) != 0;
    const testsupport::TempFolder kept("gf-bench");
    auto args = [&mode](const std::string& frames, const std::string& folder) {
        std::vector<std::string> a = {"--frames", frames, "--data-dir", folder};
        if (!mode.empty()) a.insert(a.begin(), mode);
        return a;
    };
    // Finds the first menu frame, and leaves a store and warm file caches behind.
    const ProgramRun first = benchsupport::runGravefield(args("600", kept.path()), kMenuScene);
    if (!first.ok) return state.SkipWithError(first.error.c_str());
    const std::string frames = std::to_string(tracedFrame(first.line) + 1);
    double eventSeconds = 0;
    for (auto _ : state) {
        const testsupport::TempFolder fresh("gf-bench");
        const ProgramRun run =
            benchsupport::runGravefield(args(frames, (freshStore ? fresh : kept).path()), kMenuScene);
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(run.secondsToExit);
        eventSeconds += run.secondsToLine;
    }
    state.counters["menu_event_ms"] = 1000 * eventSeconds / double(state.iterations());
    state.counters["menu_frame"] = double(tracedFrame(first.line));
}

void BM_StartToMenu(benchmark::State& state) {
    startToMenu(state, "--headless");
}
BENCHMARK(BM_StartToMenu)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartToMenuWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return state.SkipWithError("no display (DISPLAY is not set)");
    startToMenu(state, "");
}
BENCHMARK(BM_StartToMenuWindow)->Arg(0)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The variable set for the runs of this scope, as it was afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous.empty())
            unsetenv(name);
        else
            setenv(name, previous.c_str(), 1);
    }

private:
    const char* name;
    std::string previous;
};

void BM_FrameCapWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return state.SkipWithError("no display (DISPLAY is not set)");
    const ScopedEnv software("SDL_RENDER_DRIVER", "software");
    const testsupport::TempFolder folder("gf-bench");
    double meanMs = 0, worstErrorPct = 0;
    bool deadline = true;
    for (auto _ : state) {
        const std::string dump = folder.file("dump.json");
        const ProgramRun run = benchsupport::runGravefield(
            {"--frames", "420", "--size", "1280x720", "--data-dir", folder.path(), "--dump-state", dump});
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        std::ifstream in(dump);
        const nlohmann::json pacing = nlohmann::json::parse(in, nullptr, false)["window"]["pacing"];
        if (!pacing.is_object() || pacing["intervals"] != 300) {
            state.SkipWithError("the dump has no window.pacing over 300 frames");
            break;
        }
        const double ms = pacing["meanIntervalMs"].get<double>();
        state.SetIterationTime(ms / 1000);
        meanMs += ms;
        worstErrorPct = std::max(worstErrorPct, 100 * std::abs(ms * 60 / 1000 - 1));
        deadline = deadline && pacing["pacedBy"] == "deadline";
    }
    state.counters["interval_ms"] = meanMs / double(state.iterations());
    state.counters["interval_error_pct"] = worstErrorPct; // the worst run's
    state.counters["paced_by_deadline"] = deadline;
}
BENCHMARK(BM_FrameCapWindow)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemoryWave30(benchmark::State& state) {
    long peakKb = 0;
    for (auto _ : state) {
        const testsupport::TempFolder folder("gf-bench");
        const ProgramRun run =
            benchsupport::runGravefield({"--headless", "--frames", "3600", "--autoplay", "--start-stage", "1",
                                         "--start-wave", "30", "--seed", "7", "--data-dir", folder.path()},
                                        R"("event":"wave","wave":30)");
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(run.secondsToExit);
        if (run.peakResidentKb > peakKb) peakKb = run.peakResidentKb;
    }
    state.counters["peak_rss_mb"] = double(peakKb) / 1024;
}
BENCHMARK(BM_PeakMemoryWave30)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemoryWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return state.SkipWithError("no display (DISPLAY is not set)");
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    long peakKb = 0;
    int scale = 0;
    for (auto _ : state) {
        const testsupport::TempFolder folder("gf-bench");
        const std::string dump = (folder.path() / "state.json").string();
        const ProgramRun run = benchsupport::runGravefield(
            {"--size", size, "--frames", "3600", "--autoplay", "--start-stage", "1", "--start-wave", "30",
             "--seed", "7", "--data-dir", folder.path(), "--dump-state", dump},
            R"("event":"wave","wave":30)");
        if (!run.ok) return state.SkipWithError(run.error.c_str());
        state.SetIterationTime(run.secondsToExit);
        peakKb = std::max(peakKb, run.peakResidentKb);
        std::ifstream in(dump);
        const nlohmann::json dumped = nlohmann::json::parse(in, nullptr, false);
        if (dumped.is_object()) scale = dumped.value(nlohmann::json::json_pointer("/view/contentScale"), 0);
    }
    state.counters["peak_rss_mb"] = double(peakKb) / 1024;
    state.counters["content_scale"] = scale;
}
BENCHMARK(BM_PeakMemoryWindow)
    ->Args({1280, 720})
    ->Args({3840, 2160})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
