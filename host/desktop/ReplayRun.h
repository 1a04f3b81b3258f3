#pragma once
// --replay FILE and --verify FILE: the recording read before anything starts (the store is then the
// recording's, in memory), the trace counted from its game's start, and what the run says at its end.
#include "host/common/replay/ReplayHub.h"
#include "host/desktop/Options.h"

#include <optional>

namespace host {

// Exit statuses of a played recording (docs/command-line.md).
constexpr int kExitReplayDiverged = 3;
constexpr int kExitReplayDamaged = 4;
constexpr int kExitReplayOtherVersion = 5;

struct ReplayPlan {
    std::string file;
    bool verify = false;
    replay::Recording recording;
    int resultFd = -1; // --verify: standard output as it was, for its line alone; the game's go nowhere
};

// The plan for this run, if it plays a recording; false (its line said, `exitCode` set) when the file
// cannot be played.
bool loadReplayPlan(const Options& options, std::optional<ReplayPlan>& plan, int& exitCode);
// The hub of a run: a person's games recorded in a window (headless with --record), a recording played.
replay::ReplayHub::Config hubConfig(const Options& options, bool playing);
// Hands the plan to the hub and filters the trace as a replay's.
void startReplayPlan(const ReplayPlan& plan, replay::ReplayHub& hub);
// Before each frame's input: the trace's frame is the game's.
void followReplayFrame(const replay::ReplayHub& hub);
// The line or the JSON the run ends with, and its exit status.
int finishReplayPlan(const ReplayPlan& plan, const replay::ReplayHub& hub);

} // namespace host
