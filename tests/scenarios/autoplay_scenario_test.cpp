// Stage 1 played by --autoplay through the real executable: the tutorial goes away, the gun fires and is
// reloaded, the game is never left paused; the same seed gives the same run; a letterboxed window and a
// trip to the background do not throw the taps off; and from launch it goes through the menus to a game,
// or to the saved one.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>

namespace scenario {
namespace {

const std::vector<std::string> kAutoplay = {"--start-stage", "1", "--autoplay"};

// The end state both stage 1 runs must reach. Callers assert exit code 0 first, because these
// lookups on a const object need the keys to be there.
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
    // Two scenarios, so that each run starts on an empty data folder; in a shared one the second
    // would begin with the first's store.
    Scenario first, second;
    const Outcome a = first.Play(1800, kAutoplay), b = second.Play(1800, kAutoplay);
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(b.exitCode, 0);
    ExpectPlayingOn(a.state);
    const nlohmann::json& played = a.state["effects"]["played"];
    // A sound that was never played may have no entry, so value() reads it as 0.
    EXPECT_GT(played.value("shotgun_shot", 0), 5);
    EXPECT_GT(played.value("shotgun_reload", 0), 0);
    EXPECT_EQ(played["ui_btn_tap"], 1) << "the tutorial only: the pause button is never tapped";
    EXPECT_EQ(a.state["play"]["player"]["lives"], 3) << "it shoots down what comes at it";
    EXPECT_GT(a.state["play"]["kills"], 5);
    // The whole dump is compared, so anything in it that depends on more than the seed and the
    // frame count breaks this.
    EXPECT_EQ(a.state, b.state);
}

TEST(AutoplayScenario, ResumesAfterTheBackgroundInALetterboxedWindow) {
    Scenario s;
    const std::filesystem::path script = s.Dir() / "window.txt";
    // Each script line is a frame, a command and its arguments. The window goes from 1280 x 720 to
    // a square, so taps have to allow for the bars around the picture. Coming back at 760 leaves
    // 240 frames to resume and play on.
    std::ofstream(script) << "0 resize 1000 1000\n700 background\n760 foreground\n";
    std::vector<std::string> args = kAutoplay;
    args.insert(args.end(), {"--script", script.string()});
    const Outcome run = s.Play(1000, args);
    ASSERT_EQ(run.exitCode, 0);
    ExpectPlayingOn(run.state);
    const nlohmann::json& taps = run.state["autoplay"]["taps"];
    EXPECT_EQ(taps["resume"], 1) << "the game came back in its pause menu";
    // Shots are tapped in two ways, and their sum must equal the shot sounds below; a tap lost to
    // the bars or the pause menu would leave fewer sounds than taps.
    const int fireTaps = taps["fireAtRandom"].get<int>() + taps["fireAtZombie"].get<int>();
    EXPECT_GT(fireTaps, 3);
    EXPECT_GT(taps["reload"], 0);
    EXPECT_EQ(run.state["effects"]["played"]["shotgun_shot"], fireTaps) << "every fire tap fired";
}

std::vector<std::string> Scenes(const std::filesystem::path& trace) {
    std::vector<std::string> out;
    for (const nlohmann::json& e : ReadTrace(trace))
        if (e["event"] == "scene") out.push_back(e["scene"]);
    return out;
}

// The frame at which the first game scene began, or -1 if the trace has none.
int FrameOfGame(const std::filesystem::path& trace) {
    for (const nlohmann::json& e : ReadTrace(trace))
        if (e["event"] == "scene" && e["scene"] == "game") return e["frame"];
    return -1;
}

// Wave 2 starts at frame 2238 of this run (seed 7), with its autosave: a game to continue.
TEST(AutoplayScenario, FromLaunchThroughTheMenusAndBackIntoTheSavedGame) {
    Scenario s;
    const std::filesystem::path script = s.Dir() / "quit.txt", firstTrace = s.Dir() / "first.jsonl",
                                secondTrace = s.Dir() / "second.jsonl";
    // Quitting at 2400 is 162 frames after wave 2's autosave and still before the 2500 frame
    // limit.
    std::ofstream(script) << "2400 quit\n";
    const Outcome first =
        s.Play(2500, {"--autoplay", "--script", script.string(), "--trace", firstTrace.string()});
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(Scenes(firstTrace), (std::vector<std::string>{"loading", "menu", "game"}));
    const int reached = FrameOfGame(firstTrace);
    EXPECT_GT(reached, 10) << "a person's pace, not a tap on the first frame";
    EXPECT_LT(reached, 180) << "PLAY and a stage within a few seconds";
    const nlohmann::json& taps = first.state["autoplay"]["taps"];
    EXPECT_EQ(taps["play"], 1);
    EXPECT_EQ(taps["selectStage"], 1);
    EXPECT_EQ(taps["continue"], 0) << "a fresh store has nothing to continue";
    EXPECT_EQ(first.state["autoplay"]["dropped"], 0);
    // The state counts stages from 0, the command line from 1.
    EXPECT_EQ(first.state["play"]["stage"], 0) << "only stage 1 is open on a fresh store";
    EXPECT_EQ(first.state["play"]["wave"], 2);
    EXPECT_GT(first.state["play"]["kills"], 5) << "it played";
    // Fatal, because the second run has nothing to continue without this save.
    ASSERT_EQ(first.state["store"]["SavegameWave"], 2);

    // The same Scenario, hence the same data folder: this run finds the store the first one left.
    const Outcome second = s.Play(400, {"--autoplay", "--trace", secondTrace.string()});
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(Scenes(secondTrace), (std::vector<std::string>{"loading", "menu", "game"}));
    // A run without a game gives -1 and would pass here; the scene list above is what catches
    // that.
    EXPECT_LT(FrameOfGame(secondTrace), 180);
    const nlohmann::json& again = second.state["autoplay"]["taps"];
    EXPECT_EQ(again["play"], 1);
    EXPECT_EQ(again["continue"], 1) << "YES to the saved game";
    EXPECT_EQ(again["selectStage"], 0) << "continuing skips the stage select";
    EXPECT_EQ(second.state["autoplay"]["dropped"], 0);
    EXPECT_EQ(second.state["play"]["wave"], 2) << "the saved game, not a new one";
    EXPECT_EQ(second.state["play"]["state"], 1);
}

// With seed 7 wave 30 overruns the player in about 32 s; the game-over panel leads to the main menu.
TEST(AutoplayScenario, AfterAGameOverItPlaysAgainThroughTheMenus) {
    Scenario s;
    const std::filesystem::path trace = s.Dir() / "trace.jsonl";
    // At about 60 frames a second 2400 frames are 40 s, which leaves some 8 s after the game over
    // to get through the menus and into a new game.
    const Outcome run =
        s.Play(2400, {"--start-stage", "1", "--start-wave", "30", "--autoplay", "--trace", trace.string()});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(Scenes(trace), (std::vector<std::string>{"loading", "menu", "game", "menu", "game"}));
    const nlohmann::json& taps = run.state["autoplay"]["taps"];
    EXPECT_EQ(taps["leaveGameOver"], 1);
    // The trace shows the menu twice but PLAY is tapped once: --start-stage passes the first menu
    // without a tap.
    EXPECT_EQ(taps["play"], 1);
    EXPECT_EQ(taps["continue"], 0) << "a game over leaves nothing to continue";
    EXPECT_EQ(taps["selectStage"], 1);
    EXPECT_EQ(run.state["autoplay"]["dropped"], 0);
    // The first game began at wave 30, so wave 1 can only belong to the second.
    EXPECT_EQ(run.state["play"]["wave"], 1) << "a new game";
    EXPECT_EQ(run.state["play"]["state"], 1);
}

} // namespace
} // namespace scenario
