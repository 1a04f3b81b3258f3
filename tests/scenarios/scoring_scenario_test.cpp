// Two minutes of an autoplayed first game: every point of the score is in the trace, the kill reports agree
// with the game's counters and the lifetime totals, and each named bonus is announced with its points.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace scenario {
namespace {

using nlohmann::json;

// Walks the trace once, adding up the points and counting kills by handler and bonuses by kind,
// then holds these tallies against the game's counters and the lifetime totals in the final state.
TEST(ScoringScenario, TheKillReportsAndBonusesAccountForTheScore) {
    Scenario s;
    const std::filesystem::path tracePath = s.Dir() / "trace.jsonl";
    const Outcome run = s.Play(7200, {"--start-stage", "1", "--autoplay", "--trace", tracePath.string()});
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<json> trace = ReadTrace(tracePath);
    const json& play = run.state["play"];
    const json& progress = run.state["manager"]["progress"];

    int score = 0;
    // A key that never came up reads as 0 through operator[], so a kind of kill that did not
    // happen must have a counter of 0.
    std::map<std::string, int> reports, bonuses;
    for (size_t i = 0; i < trace.size(); ++i) {
        const json& e = trace[i];
        if (e["event"] == "score") score += e["points"].get<int>();
        if (e["event"] == "kill") ++reports[e["handler"]];
        if (e["event"] == "bonus") {
            ++bonuses[e["what"]];
            // Announced at once, with its points just before or after.
            size_t b = i + 1;
            // Steps over one score event at most: with the bonus at 10 and its score at 11, the
            // banner must be at 12; with the score before the bonus, it must be at 11.
            if (b < trace.size() && trace[b]["event"] == "score") ++b;
            ASSERT_LT(b, trace.size());
            const json& banner = trace[b];
            ASSERT_EQ(banner["event"], "banner") << e;
            const std::string text = banner["text"];
            const size_t plus = text.rfind(" +");
            // Without a match, plus + 2 would wrap round to 1 and the check below would compare
            // the wrong text.
            ASSERT_NE(plus, std::string::npos) << text;
            // Skips the space and the plus sign, so a text ending in " +25" leaves "25".
            EXPECT_EQ(text.substr(plus + 2), std::to_string(e["points"].get<int>())) << text;
        }
    }
    EXPECT_EQ(play["score"], score) << "the score events add up to the score";
    EXPECT_GT(reports["bodyshot"] + reports["headshot"] + reports["legshot"], 10) << "the gun kills";
    EXPECT_GT(bonuses["multi"], 0);

    // A first game: the lifetime totals are this game's.
    const int zombieKills = reports["kill"] + reports["rising"] + reports["bodyshot"] + reports["headshot"] +
                            reports["legshot"] + reports["throwing"] + reports["falling"] +
                            reports["jumpingIn"] + reports["risingHead"];
    // Reports of headBowling, back and headKilled stay out of this sum and are compared on their
    // own below.
    EXPECT_EQ(play["kills"], zombieKills);
    EXPECT_EQ(progress["totalKills"], zombieKills);
    // Each row holds the trace's handler, the game's counter and the lifetime total, which must
    // all agree.
    for (const auto& [handler, counter, total] :
         {std::tuple{"bodyshot", "bodyshotKills", "totalBodyshotKills"},
          {"headshot", "headshotKills", "totalHeadshotKills"},
          {"legshot", "legshotKills", "totalLegshotKills"},
          {"throwing", "throwingKills", "totalThrowingKills"},
          {"falling", "fallingKills", "totalFallingKills"},
          {"headBowling", "headBowlingKills", "totalHeadBowlingKills"}}) {
        EXPECT_EQ(play[counter], reports[handler]) << handler;
        EXPECT_EQ(progress[total], reports[handler]) << handler;
    }
    EXPECT_EQ(progress["totalBackKills"], reports["back"]);
    EXPECT_EQ(progress["totalHeadKills"], reports["headKilled"]);
    EXPECT_EQ(progress["totalRisingHeadKills"], reports["risingHead"]);
    // Counts bonus events, not the kills or points behind them.
    EXPECT_EQ(progress["totalMultiKills"], bonuses["multi"]);
    EXPECT_EQ(progress["totalChainKills"], bonuses["chain"]);
    EXPECT_EQ(progress["totalCriticalKills"], bonuses["critical"]);
    EXPECT_EQ(play["criticalKills"], bonuses["critical"]);
    EXPECT_EQ(progress["totalHeadJuggleKills"], bonuses["juggle"]);
    EXPECT_EQ(play["headJuggleKills"], bonuses["juggle"]);
    // Holds only while no game over has been saved by the last frame.
    EXPECT_EQ(progress["bestScore"], 0) << "the best score is kept at the game's end";
}

} // namespace
} // namespace scenario
