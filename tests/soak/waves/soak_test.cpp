// Many waves played by --autoplay on one save, on a fixed seed. The autoplayer seldom lives past wave 6,
// so the waves come from two kinds of run: long runs from launch through the menus (each game over
// leads back to PLAY and a stage, and each run takes up the game the last one left with YES), which show
// whether the pools stop growing; and runs begun at waves 10, 20, ... up to the count (--start-stage,
// --start-wave), which bring the later waves' schedules in. Every run must end cleanly with its score adding
// up, every wave's spawns inside its schedule and its trace and dump in the formats docs/ describes, and
// leave a store SQLite finds whole and the game takes as it is. GF_SOAK_WAVES sets how many waves
// (scripts/soak plays any count on the Release build).
#include "GameRun.h"
#include "RunChecks.h"
#include "StoreChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace soak {
namespace {

constexpr long kWaves = 100;
constexpr unsigned long kLaunchFrames = 60000;  // about 25 waves of the autoplayer's games
constexpr unsigned long kHighWaveFrames = 3600; // a high wave, its game over and a wave or two after
constexpr int kSettled = 10;                    // the pools' size by then holds for the rest of a run
constexpr int kRareGrowth = 3;                  // after it, growth in at most one wave in three
constexpr long kHighestStart = 10000;           // --start-wave's limit

struct Segment {
    std::string name;
    unsigned long frames;
    std::vector<std::string> args;
};

Segment FromLaunch(int index) {
    return {"launch" + std::to_string(index), kLaunchFrames, {"--autoplay"}};
}

Segment AtWave(long wave) {
    const std::string stage = std::to_string(1 + wave / 10 % 3);
    return {"wave" + std::to_string(wave),
            kHighWaveFrames,
            {"--autoplay", "--start-stage", stage, "--start-wave", std::to_string(wave)}};
}

// Launch runs first and between every three high-wave runs, more of them until the waves are played.
class SoakPlan {
public:
    explicit SoakPlan(long waves) : waves(waves), lastHigh(std::min(waves, kHighestStart)) {}
    bool Done(long played) const { return played >= waves && nextHigh > lastHigh; }
    Segment Next(long played) {
        const bool high = nextHigh <= lastHigh && (sinceLaunch < 3 || played >= waves);
        if (!high) {
            sinceLaunch = 0;
            return FromLaunch(launches++);
        }
        ++sinceLaunch;
        const long wave = nextHigh;
        nextHigh += 10;
        return AtWave(wave);
    }

private:
    long waves;
    long lastHigh;
    long nextHigh = 10;
    int sinceLaunch = 3; // a launch run comes first, on the fresh store
    int launches = 0;
};

std::string Joined(const Problems& problems) {
    std::string text;
    for (size_t i = 0; i < problems.size() && i < 20; ++i)
        text += "\n  " + problems[i];
    if (problems.size() > 20) text += "\n  ... " + std::to_string(problems.size() - 20) + " more";
    return text;
}

TEST(Soak, ManyWavesByAutoplayOnOneSave) {
    const long waves = NumberFromEnvironment("GF_SOAK_WAVES", kWaves);
    const long seed = NumberFromEnvironment("GF_SOAK_SEED", 7);
    TempFolder dir("gf-soak");
    const fs::path data = dir.path() / "data";
    SoakPlan plan(waves);
    long played = 0, runs = 0;
    int highest = 0;
    StoreRows rows;
    while (!plan.Done(played)) {
        const Segment segment = plan.Next(played);
        const GameRun game{data, dir.path(), segment.name, segment.frames, seed + runs++, segment.args, {}};
        const Outcome run = Play(game);
        Problems problems;
        CheckCleanEnd(run, problems);
        CheckScore(run.trace, run.dump, problems);
        const WaveTally tally = CheckSpawns(run.trace, problems);
        CheckPools(run.dump, kSettled, kRareGrowth, problems);
        CheckFormats(game, problems);
        rows = CheckStoreFile(data, problems);
        CheckStoreOpens(data, dir.path(), rows, problems);
        played += tally.waves;
        highest = std::max(highest, tally.highest);
        std::printf("%-8s %6lu frames %5.1f s: %3d waves (%d cleared, up to %d), %4d spawns, score %d\n",
                    segment.name.c_str(), segment.frames, run.seconds, tally.waves, tally.cleared,
                    tally.highest, tally.spawns,
                    run.dump.is_object() ? run.dump["play"].value("score", -1) : -1);
        ASSERT_TRUE(problems.empty()) << segment.name << " (seed " << game.seed << "):" << Joined(problems);
        ASSERT_GT(tally.waves, 0) << segment.name << " played no wave";
    }
    std::printf("%ld waves in %ld runs, up to wave %d\n", played, runs, highest);
    EXPECT_GE(played, waves);
    EXPECT_GE(highest, std::min(waves, kHighestStart) / 10 * 10);
    // The hash the game took guards progress that the waves made.
    EXPECT_NE(rows["BestScore"], "int:0");
    EXPECT_NE(rows["TotalKills"], "int:0");
}

} // namespace
} // namespace soak
