// An autoplayed first game on stage 1 through the real executable: now that pellets hit, the gun holds the
// zombies off; the first wave is cleared a minute in with the player standing, and every point of the score
// is in the trace.
#include "Scenario.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

using nlohmann::json;

TEST(DefenceScenario, AnAutoplayedGameClearsTheFirstWaveStanding) {
    Scenario s;
    const std::filesystem::path tracePath = s.Dir() / "trace.jsonl";
    const Outcome run = s.Play(3600, {"--start-stage", "1", "--autoplay", "--trace", tracePath.string()});
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<json> trace = ReadTrace(tracePath);
    const json& play = run.state["play"];

    int waves = 0, score = 0;
    for (const json& e : trace) {
        waves += e["event"] == "wave";
        if (e["event"] == "score") score += e["points"].get<int>();
    }
    EXPECT_GE(waves, 2) << "the first wave's zombies were all shot";
    EXPECT_EQ(play["wave"], waves);
    EXPECT_GT(play["player"]["lives"], 0);
    EXPECT_EQ(play["score"], score) << "the score events add up to the score";
}

} // namespace
} // namespace scenario
