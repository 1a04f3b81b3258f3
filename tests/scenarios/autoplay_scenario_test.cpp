// Stage 1 played by --autoplay through the real executable: the tutorial goes away, the gun fires and is
// reloaded, the game is never left paused; the same seed gives the same run; and a letterboxed window and a
// trip to the background do not throw the taps off.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>

namespace scenario {
namespace {

const std::vector<std::string> kAutoplay = {"--start-stage", "1", "--autoplay"};

void ExpectPlayingOn(const nlohmann::json& state) {
    EXPECT_EQ(state["scene"], "game");
    EXPECT_EQ(state["missingAssets"], nlohmann::json::array());
    const nlohmann::json& play = state["play"];
    EXPECT_EQ(play["state"], 1);
    EXPECT_EQ(play["tutorial"], false);
    EXPECT_EQ(play["paused"], false);
    EXPECT_EQ(play["menu"], -1);
    EXPECT_EQ(state["autoplay"]["dropped"], 0) << "every tap landed where it was meant to";
    EXPECT_EQ(state["autoplay"]["taps"]["dismissTutorial"], 1);
}

TEST(AutoplayScenario, PlaysStageOneTheSameWayTwice) {
    Scenario first, second;
    const Outcome a = first.Play(1800, kAutoplay), b = second.Play(1800, kAutoplay);
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(b.exitCode, 0);
    ExpectPlayingOn(a.state);
    const nlohmann::json& played = a.state["effects"]["played"];
    EXPECT_GT(played.value("shotgun_shot", 0), 5);
    EXPECT_GT(played.value("shotgun_reload", 0), 0);
    EXPECT_EQ(played["ui_btn_tap"], 1) << "the tutorial only: the pause button is never tapped";
    EXPECT_EQ(a.state["play"]["player"]["lives"], 3) << "it shoots down what comes at it";
    EXPECT_GT(a.state["play"]["kills"], 5);
    EXPECT_EQ(a.state, b.state);
}

TEST(AutoplayScenario, ResumesAfterTheBackgroundInALetterboxedWindow) {
    Scenario s;
    const std::filesystem::path script = s.Dir() / "window.txt";
    std::ofstream(script) << "0 resize 1000 1000\n700 background\n760 foreground\n";
    std::vector<std::string> args = kAutoplay;
    args.insert(args.end(), {"--script", script.string()});
    const Outcome run = s.Play(1000, args);
    ASSERT_EQ(run.exitCode, 0);
    ExpectPlayingOn(run.state);
    const nlohmann::json& taps = run.state["autoplay"]["taps"];
    EXPECT_EQ(taps["resume"], 1) << "the game came back in its pause menu";
    const int fireTaps = taps["fireAtRandom"].get<int>() + taps["fireAtZombie"].get<int>();
    EXPECT_GT(fireTaps, 3);
    EXPECT_GT(taps["reload"], 0);
    EXPECT_EQ(run.state["effects"]["played"]["shotgun_shot"], fireTaps) << "every fire tap fired";
}

} // namespace
} // namespace scenario
