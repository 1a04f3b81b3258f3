// A game sent to the background through the real executable: what is tapped while it is away never reaches
// it, and it comes back in its pause menu with its own music.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace scenario {
namespace {

// Stage 1 with the tutorial tapped away at frame 200; away from 250 to 260.
Outcome PlayAway(const std::string& whileAway) {
    Scenario s;
    const std::string script = (s.Dir() / "script.txt").string();
    std::ofstream(script) << "200 tap 768 251\n250 background\n" << whileAway << "260 foreground\n";
    return s.Play(280, {"--start-stage", "1", "--script", script});
}

// QUIT (640, 571) of the pause menu the background opened, then a shot, a reload, Escape and a drag, all
// while away: the run ends exactly as the one that only went away and came back.
TEST(BackgroundScenario, WhatIsTappedAwayNeverReachesTheGame) {
    const Outcome away = PlayAway("");
    ASSERT_EQ(away.exitCode, 0);
    EXPECT_EQ(away.state["scene"], "game");
    EXPECT_EQ(away.state["play"]["menu"], 0) << "back in the pause menu";
    EXPECT_EQ(away.state["play"]["paused"], true);
    EXPECT_EQ(away.state["music"]["playing"], "music_game1");

    const Outcome tapped = PlayAway("252 tap 640 571\n253 tap 600 470\n254 rdown 640 360\n255 rup 640 360\n"
                                    "256 key 41\n257 down 100 100\n258 move 600 300\n259 up 600 300\n");
    ASSERT_EQ(tapped.exitCode, 0);
    for (const char* key : {"scene", "play", "music", "effects", "store"})
        EXPECT_EQ(tapped.state[key], away.state[key]) << key;
}

} // namespace
} // namespace scenario
