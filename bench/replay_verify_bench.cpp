// BM_VerifyTenMinutes: `gravefield --verify` of a recorded game, from the spawn to its exit (launch,
// loading and the re-simulation at full speed), as scripts/bench --one-core runs it on one core. The game
// is the longest of an autoplayed run's (a few minutes each, from wave 1, recorded with --record);
// `ten_minute_s` is the time scaled to a ten-minute game (36000 frames), launch included in the scaling,
// so an upper bound.
#include "host/common/replay/ReplayCodec.h"
#include "host/common/replay/ReplayLibrary.h"
#include "program_run.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The longest recording the run kept, and its frames.
std::string longestRecording(const fs::path& folder, std::uint32_t& frames) {
    std::string best;
    frames = 0;
    std::error_code ec;
    for (const fs::directory_entry& f : fs::directory_iterator(folder, ec)) {
        std::string bytes;
        host::replay::Recording rec;
        if (!host::replay::readFile(f.path().string(), bytes) ||
            host::replay::decodeSummary(bytes, rec).status != host::replay::DecodeStatus::OK)
            continue;
        if (rec.summary.frames > frames) {
            frames = rec.summary.frames;
            best = f.path().string();
        }
    }
    return best;
}

void BM_VerifyTenMinutes(benchmark::State& state) {
    const testsupport::TempFolder folder("gf-bench");
    // The autoplayer's games of a run, from wave 1: the longest is measured.
    const benchsupport::ProgramRun made =
        benchsupport::runGravefield({"--headless", "--autoplay", "--record", "--start-stage", "1", "--frames",
                                     "40000", "--seed", "7", "--data-dir", folder.path().string()});
    if (!made.ok) return state.SkipWithError(made.error.c_str());
    std::uint32_t frames = 0;
    const std::string file = longestRecording(folder.path() / "replays", frames);
    if (file.empty()) return state.SkipWithError("no game was recorded");
    double seconds = 0;
    for (auto _ : state) {
        const benchsupport::ProgramRun run = benchsupport::runGravefield({"--verify", file});
        if (!run.ok) {
            state.SkipWithError(("--verify failed: " + run.error).c_str());
            break;
        }
        state.SetIterationTime(run.secondsToExit);
        seconds += run.secondsToExit;
    }
    seconds /= double(state.iterations());
    state.counters["game_frames"] = double(frames);
    state.counters["ten_minute_s"] = seconds * 36000.0 / double(frames);
}
BENCHMARK(BM_VerifyTenMinutes)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
