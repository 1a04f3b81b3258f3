// A first game played with a gamepad alone, through the real executable from launch to quit: A on PLAY and
// on stage 1, A ends the tutorial, the d-pad puts the crosshair on the zombies' path, A fires and X
// reloads, Start pauses, the d-pad walks to QUIT and A leaves for the main menu; A on PLAY and YES carry
// on with the game until the shotgunner falls, A ends the game-over screen, and the d-pad walks to the main
// menu's QUIT, where A closes the game. The mouse is never touched.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace scenario {
namespace {

using nlohmann::json;

constexpr int kQuit = 1190;

// With seed 7 the shots kill from frame 518; after YES nobody fires and he dies on frame 908.
const std::string& Script() {
    static const std::string script = [] {
        std::string s = "58 pad a\n"  // shows the choice on PLAY
                        "60 pad a\n"  // PLAY
                        "90 pad a\n"  // stage 1, chosen at once
                        "300 pad a\n" // the tutorial
                        "302 paddown dpdown\n"
                        "314 padup dpdown\n" // 12 frames down
                        "316 paddown dpleft\n"
                        "320 padup dpleft\n"; // 4 frames left: where the zombies' heads pass
        int f = 420;
        while (f < 800) {
            for (int shot = 0; shot < 3 && f < 800; ++shot, f += 12)
                s += std::to_string(f) + " pad a\n";
            if (f >= 800) break;
            s += std::to_string(f) + " pad x\n";
            f += 50;
        }
        return s + "800 pad start\n"
                   "810 pad dpdown\n"
                   "820 pad dpdown\n"
                   "830 pad a\n"  // QUIT
                   "860 pad a\n"  // PLAY
                   "870 pad a\n"  // YES, READY MY SHOTGUN
                   "1150 pad a\n" // the statistics panel
                   "1180 pad dpleft\n"
                   "1190 pad a\n"; // the main menu's QUIT
    }();
    return script;
}

Outcome PlayTo(Scenario& s, int frames, const std::vector<std::string>& extra = {}) {
    const std::filesystem::path script = s.Dir() / "pad.txt";
    std::ofstream(script) << Script();
    std::vector<std::string> args = {"--script", script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return s.Play(frames, args);
}

TEST(GamepadScenario, UnderTheTutorialTheArrowShowsAndNoCrosshair) {
    Scenario s;
    const Outcome run = PlayTo(s, 200);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["scene"], "game");
    EXPECT_EQ(run.state["play"]["tutorial"], true);
    EXPECT_EQ(run.state["cursor"]["visible"], true);
    EXPECT_EQ(run.state["play"]["crosshair"]["visible"], false);
}

TEST(GamepadScenario, InPlayTheCrosshairStandsWhereTheDPadPutIt) {
    Scenario s;
    const Outcome run = PlayTo(s, 330);
    ASSERT_EQ(run.exitCode, 0);
    const json& crosshair = run.state["play"]["crosshair"];
    EXPECT_EQ(crosshair["visible"], true);
    EXPECT_EQ(run.state["cursor"]["visible"], false) << "the system arrow is hidden in play";
    // From the middle of the 1280 x 720 frame, 600 design units a second at a scale of 0.9375.
    EXPECT_NEAR(crosshair["x"].get<float>(), 640 - 4 * 9.375f, 0.01f);
    EXPECT_NEAR(crosshair["y"].get<float>(), 360 - 12 * 9.375f, 0.01f);
}

// What the dump shows when the run is cut at `frame`.
struct Step {
    const char* what;
    int frame;
    const char* scene;
    int menuPanel, focus; // the main menu's, in the menus
    int playState;
    bool paused;
};

class GamepadSteps : public testing::TestWithParam<Step> {};

TEST_P(GamepadSteps, TheDumpShowsTheStep) {
    const Step& step = GetParam();
    Scenario s;
    const Outcome run = PlayTo(s, step.frame);
    ASSERT_EQ(run.exitCode, 0);
    const json& state = run.state;
    EXPECT_EQ(state["scene"], step.scene);
    EXPECT_EQ(state["menu"]["focusShown"], true) << "keys and pads show their choice";
    EXPECT_EQ(state["cursor"]["visible"], true) << "the arrow, over every menu";
    EXPECT_EQ(state["play"]["crosshair"]["visible"], false);
    if (std::string(step.scene) == "menu") {
        EXPECT_EQ(state["menu"]["layer"], 0);
        EXPECT_EQ(state["menu"]["panel"], step.menuPanel);
        EXPECT_EQ(state["menu"]["focus"], step.focus);
    } else {
        EXPECT_EQ(state["play"]["state"], step.playState);
        EXPECT_EQ(state["play"]["paused"], step.paused);
        EXPECT_GE(state["play"]["kills"].get<int>(), 1) << "the shots found zombies";
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, GamepadSteps,
                         testing::Values(Step{"PausedOnResume", 805, "game", 0, 0, 1, true},
                                         Step{"MainMenuAfterQuitOnPlay", 845, "menu", 0, 0, 0, false},
                                         Step{"ContinueQuestionOnYes", 865, "menu", 3, 0, 0, false},
                                         Step{"StatisticsAfterHisDeath", 1100, "game", 0, 0, 2, false},
                                         Step{"MainMenuOnQuit", 1185, "menu", 0, 2, 0, false}),
                         [](const testing::TestParamInfo<Step>& info) {
                             return std::string(info.param.what);
                         });

TEST(GamepadScenario, FromLaunchToQuitWithThePadAlone) {
    Scenario s;
    const std::filesystem::path tracePath = s.Dir() / "trace.jsonl";
    const Outcome run = PlayTo(s, 3000, {"--trace", tracePath.string()});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["frames"], kQuit + 1) << "closed by the main menu's QUIT";
    EXPECT_GE(run.state["effects"]["played"]["shotgun_reload"].get<int>(), 1) << "X reloads";
    std::vector<std::string> story;
    int score = -1;
    for (const json& e : ReadTrace(tracePath)) {
        const std::string event = e["event"];
        const std::string frame = std::to_string(e["frame"].get<int>());
        if (event == "save")
            story.push_back(frame + " save " + e["reason"].get<std::string>());
        else if (event == "scene")
            story.push_back(frame + " " + e["scene"].get<std::string>());
        else if (event == "gameover")
            score = e["score"];
    }
    EXPECT_EQ(story, (std::vector<std::string>{"0 loading", "1 menu", "90 save autosave", "90 game",
                                               "830 save quicksave", "830 menu", "870 game",
                                               "1150 save gameover", "1150 menu", "1190 save quit"}));
    EXPECT_GT(score, 0);
    EXPECT_EQ(run.state["store"]["BestScore"], score);
}

} // namespace
} // namespace scenario
