/*
 * Carries a run that plays a recording from its file to its exit code. loadReplayPlan decodes the
 * file into a plan before the game exists, startReplayPlan hands it to the hub and narrows the
 * trace, followReplayFrame keeps the trace on the game's own frame numbers, and finishReplayPlan
 * compares the outcome with the recording's summary. The plan must live from the first step to the
 * last, as it also carries the descriptor for the result line.
 */
#include "host/desktop/ReplayRun.h"

#include "host/common/replay/GameState.h"
#include "host/desktop/DataDir.h"
#include "host/devtools/TraceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace host {

// True with `plan` left alone means no recording was asked for. On false, `exitCode` is set and
// the reason is on standard error.
bool loadReplayPlan(const Options& options, std::optional<ReplayPlan>& plan, int& exitCode) {
    const bool verify = !options.verifyFile.empty();
    const std::string file = verify ? options.verifyFile : options.replayFile;
    if (file.empty()) return true;
    std::string bytes;
    replay::Recording rec;
    // Stands as the answer when the file cannot be read, which is thus reported as damaged.
    replay::Decoded status{replay::DecodeStatus::DAMAGED, "cannot be read"};
    if (replay::readFile(file, bytes)) status = replay::decode(bytes, rec);
    if (status.status != replay::DecodeStatus::OK) {
        const bool other = status.status != replay::DecodeStatus::DAMAGED;
        std::fprintf(stderr, "gravefield: replay %s: %s: %s, at frame 0\n", file.c_str(),
                     other ? "another version" : "damaged", status.error.c_str());
        exitCode = other ? kExitReplayOtherVersion : kExitReplayDamaged;
        return false;
    }
    plan = ReplayPlan{file, verify, std::move(rec)};
    if (verify) {
        std::fflush(stdout);
        // Keeps the real standard output for the one result line, while descriptor 1 goes to
        // /dev/null so that other prints do not mix with it. The flush before it lets text already
        // buffered reach the real output.
        plan->resultFd = ::dup(1);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, 1);
            ::close(null);
        }
    }
    return true;
}

replay::ReplayHub::Config hubConfig(const Options& options, bool playing) {
    replay::ReplayHub::Config config;
    if (!playing) config.folder = resolveDataDir(options.dataDir) + "/replays";
    // A windowed run records by itself, a headless one only with --record, and a playback never
    // does.
    config.record = !playing && (!options.headless || options.record);
    config.attract = !playing;
    return config;
}

void startReplayPlan(const ReplayPlan& plan, replay::ReplayHub& hub) {
    hub.playOnce(plan.recording, std::filesystem::path(plan.file).stem().string());
    // Nothing before the game, nothing it would have stored.
    setTraceFilter([&hub](const char* event) {
        const replay::ReplaySource* source = hub.played();
        // Until the recorded game starts, only the "replay" event passes.
        if (!source || !source->hasStarted()) return std::strcmp(event, "replay") == 0;
        return std::strcmp(event, "save") != 0 && std::strcmp(event, "unlock") != 0 &&
               std::strcmp(event, "recording") != 0;
    });
}

void followReplayFrame(const replay::ReplayHub& hub) {
    // Before there is a source, the trace's frame is left as it was.
    if (const replay::ReplaySource* source = hub.played()) setTraceFrame(source->gameFrame());
}

int finishReplayPlan(const ReplayPlan& plan, const replay::ReplayHub& hub) {
    // The filter refers to the hub, so it must be removed while the hub is still alive.
    setTraceFilter(nullptr);
    const replay::ReplaySource* source = hub.played();
    const bool started = source && source->hasStarted();
    const bool reproduced = started && source->reproduced();
    const replay::Summary& recorded = plan.recording.summary;
    if (plan.verify) {
        nlohmann::ordered_json line{{"file", plan.file},
                                    {"reproduced", reproduced},
                                    {"score", replay::currentScore()},
                                    {"wave", replay::currentWave()},
                                    {"frames", started ? source->gameFrame() : 0},
                                    {"recordedScore", recorded.score},
                                    {"recordedWave", recorded.wave},
                                    {"recordedFrames", recorded.frames + 1}};
        // Zero stands for no divergence, and the key is then left out.
        if (started && source->divergedAt()) line["divergedAt"] = source->divergedAt();
        std::fflush(stdout);
        const std::string text = line.dump() + "\n";
        if (plan.resultFd < 0 || ::write(plan.resultFd, text.data(), text.size()) < 0)
            std::fputs(text.c_str(), stdout);
    }
    if (!started) {
        std::fprintf(stderr, "gravefield: replay %s: damaged: its game cannot start, at frame 0\n",
                     plan.file.c_str());
        return kExitReplayDamaged;
    }
    if (reproduced) return 0;
    // The run ended first, for instance through a small --frames, with no difference seen so far.
    if (!source->done() && !source->divergedAt()) {
        std::fprintf(stderr, "gravefield: replay %s: stopped before its end, at frame %lu\n",
                     plan.file.c_str(), source->gameFrame());
        return kExitReplayDiverged;
    }
    // Either a state differed at a known frame, or playback reached its end without reproducing
    // the recording, and both results are printed.
    if (source->divergedAt())
        std::fprintf(
            stderr,
            "gravefield: replay %s: diverged: the game's state differs from the recording's, at frame %lu\n",
            plan.file.c_str(), source->divergedAt());
    else
        std::fprintf(
            stderr,
            "gravefield: replay %s: diverged: it ends with score %d, wave %d, the recording with score "
            "%d, wave %d, at frame %lu\n",
            plan.file.c_str(), replay::currentScore(), replay::currentWave(), recorded.score, recorded.wave,
            source->gameFrame());
    return kExitReplayDiverged;
}

} // namespace host
