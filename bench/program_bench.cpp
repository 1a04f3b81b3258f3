// The real program measured from outside (program_run.h), headless.
//
// BM_StartToMenu: from the spawn of `gravefield --headless` to its first main-menu frame. The time is
// to the trace's menu scene event, which the menus' frame writes before it switches and draws; the
// program is told to stop after that frame, so `exit_ms` (to its exit, shut-down included) bounds the
// whole first menu frame from above. /0 starts on the store a previous start left, as every start but
// the first does; /1 starts on no store at all, as a first start does (it creates and flushes it).
//
// BM_PeakMemoryWave30: peak resident memory of a minute of `--autoplay` from a game at wave 30 (the
// wave-30 game, and what the autoplayer does once it is over).
#include "program_run.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using benchsupport::ProgramRun;

const std::string kMenuScene = R"("event":"scene","scene":"menu")";

unsigned long tracedFrame(const std::string& line) {
    const size_t at = line.find("\"frame\":");
    return at == std::string::npos ? 0 : std::strtoul(line.c_str() + at + 8, nullptr, 10);
}

void BM_StartToMenu(benchmark::State& state) {
    const bool freshStore = state.range(0) != 0;
    const std::string kept = benchsupport::makeTempFolder();
    if (kept.empty()) return state.SkipWithError("no temp folder");
    // Finds the first menu frame, and leaves a store and warm file caches behind.
    ProgramRun first =
        benchsupport::runGravefield({"--headless", "--frames", "600", "--data-dir", kept}, kMenuScene);
    if (!first.ok) {
        benchsupport::removeFolder(kept);
        return state.SkipWithError(first.error.c_str());
    }
    const std::string frames = std::to_string(tracedFrame(first.line) + 1);
    double exitSeconds = 0;
    for (auto _ : state) {
        const std::string folder = freshStore ? benchsupport::makeTempFolder() : kept;
        const ProgramRun run =
            benchsupport::runGravefield({"--headless", "--frames", frames, "--data-dir", folder}, kMenuScene);
        if (freshStore) benchsupport::removeFolder(folder);
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(run.secondsToLine);
        exitSeconds += run.secondsToExit;
    }
    benchsupport::removeFolder(kept);
    state.counters["exit_ms"] = 1000 * exitSeconds / double(state.iterations());
    state.counters["menu_frame"] = double(tracedFrame(first.line));
}
BENCHMARK(BM_StartToMenu)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemoryWave30(benchmark::State& state) {
    long peakKb = 0;
    for (auto _ : state) {
        const std::string folder = benchsupport::makeTempFolder();
        const ProgramRun run =
            benchsupport::runGravefield({"--headless", "--frames", "3600", "--autoplay", "--start-stage", "1",
                                         "--start-wave", "30", "--seed", "7", "--data-dir", folder},
                                        R"("event":"wave","wave":30)");
        benchsupport::removeFolder(folder);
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

} // namespace
