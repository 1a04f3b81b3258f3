// A first game from the main menu through the real executable, by taps alone: PLAY, stage 1, a few kills,
// pause and QUIT to the main menu, PLAY and YES carry on with the same game, the shotgunner left undefended
// until he dies, and a tap on the statistics panel brings back the main menu.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace scenario {
namespace {

using nlohmann::json;

// Window pixels from the top left at 1280 x 720. With seed 7 the shots at (600, 470) make three headshots
// by frame 973 (a thrown zombie costs a life on 610); after YES nobody touches the game and the player dies
// on frame 1542, so the statistics panel is up well before the last tap.
const std::string& Script() {
    static const std::string script = [] {
        std::string s = "60 tap 980 245\n"   // PLAY
                        "90 tap 405 259\n"   // stage 1
                        "300 tap 768 251\n"; // the tutorial
        int f = 420;
        while (f < 1000) {
            for (int shot = 0; shot < 3 && f < 1000; ++shot, f += 12)
                s += std::to_string(f) + " tap 600 470\n";
            if (f >= 1000) break;
            s += std::to_string(f) + " rdown 600 470\n" + std::to_string(f + 1) + " rup 600 470\n";
            f += 50;
        }
        return s + "1000 tap 1235 105\n" // pause
                   "1030 tap 640 571\n"  // QUIT
                   "1080 tap 980 245\n"  // PLAY
                   "1110 tap 640 487\n"  // YES, READY MY SHOTGUN
                   "1800 tap 640 360\n"; // the statistics panel
    }();
    return script;
}

constexpr int kEnd = 1840;

Outcome PlayTo(Scenario& s, int frames, const std::vector<std::string>& extra = {}) {
    const std::filesystem::path script = s.Dir() / "menus.txt";
    std::ofstream(script) << Script();
    std::vector<std::string> args = {"--script", script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return s.Play(frames, args);
}

// What the dump shows when the run is cut at `frame`.
struct Step {
    const char* what;
    int frame;
    const char* scene;
    int menuLayer, panel; // the menu scene's, when in the menus
    bool paused;
};

class MenusScenario : public testing::TestWithParam<Step> {};

TEST_P(MenusScenario, TheDumpShowsTheStep) {
    const Step& step = GetParam();
    Scenario s;
    const Outcome run = PlayTo(s, step.frame);
    ASSERT_EQ(run.exitCode, 0);
    const json& state = run.state;
    EXPECT_EQ(state["scene"], step.scene);
    if (std::string(step.scene) == "menu") {
        EXPECT_EQ(state["menu"]["layer"], step.menuLayer);
        EXPECT_EQ(state["menu"]["panel"], step.panel);
    }
    if (step.frame > 90 && step.frame < kEnd) {
        EXPECT_EQ(state["play"]["gameInProgress"], true);
        EXPECT_EQ(state["play"]["paused"], step.paused);
        EXPECT_EQ(state["play"]["stage"], 0);
        EXPECT_EQ(state["play"]["wave"], 1);
    }
    if (step.frame > 1000 && step.frame < 1542) {
        // The game left and taken up again is the one played: what the shots scored, the lives and shells.
        EXPECT_EQ(state["play"]["score"], 55);
        EXPECT_EQ(state["play"]["kills"], 4);
        EXPECT_EQ(state["play"]["player"]["lives"], 2);
        EXPECT_EQ(state["store"]["SavegameWave"], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, MenusScenario,
                         testing::Values(Step{"MainMenuAtLaunch", 40, "menu", 0, 0, false},
                                         Step{"StageSelectAfterPlay", 80, "menu", 1, 0, false},
                                         Step{"StageOneUnderItsTutorial", 200, "game", -1, -1, true},
                                         Step{"PausedAfterTheKills", 1010, "game", -1, -1, true},
                                         Step{"MainMenuAfterQuit", 1060, "menu", 0, 0, true},
                                         Step{"ContinueQuestionAfterPlay", 1100, "menu", 0, 3, true},
                                         Step{"TheSameGameGoesOnAfterYes", 1200, "game", -1, -1, false},
                                         Step{"StatisticsPanelAfterHisDeath", 1760, "game", -1, -1, false},
                                         Step{"MainMenuAfterTheGameOver", kEnd, "menu", 0, 0, false}),
                         [](const testing::TestParamInfo<Step>& info) {
                             return std::string(info.param.what);
                         });

// The events in the order the trace gives them, each with its frame.
std::vector<std::string> Story(const std::vector<json>& trace) {
    std::vector<std::string> out;
    for (const json& e : trace) {
        const std::string event = e["event"];
        std::string line = std::to_string(e["frame"].get<int>()) + " " + event;
        if (event == "scene")
            line += " " + e["scene"].get<std::string>();
        else if (event == "save")
            line += " " + e["reason"].get<std::string>();
        else if (event == "kill")
            line += " " + e["handler"].get<std::string>();
        else if (event == "player")
            line += " " + e["what"].get<std::string>();
        else if (event != "gameover" && event != "wave")
            continue;
        out.push_back(line);
    }
    return out;
}

TEST(MenusScenarioTrace, TellsTheWholeGameInOrder) {
    Scenario s;
    const std::filesystem::path tracePath = s.Dir() / "trace.jsonl";
    const Outcome run = PlayTo(s, kEnd, {"--trace", tracePath.string()});
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<json> trace = ReadTrace(tracePath);
    EXPECT_EQ(Story(trace),
              (std::vector<std::string>{"0 scene loading", "1 scene menu", "90 save autosave", "90 wave",
                                        "90 scene game", "602 kill headshot", "610 player hit",
                                        "610 kill throwing", "774 kill headshot", "973 kill headshot",
                                        "1030 save quicksave", "1030 scene menu", "1110 scene game",
                                        "1260 player hit", "1260 kill throwing", "1542 player died",
                                        "1800 gameover", "1800 save gameover", "1800 scene menu"}))
        << "one wave only: YES takes up the live game, it does not start the wave again";
    for (const json& e : trace)
        if (e["event"] == "gameover") {
            EXPECT_EQ(e["score"], 65) << "the score of before QUIT carried on";
            EXPECT_EQ(e["wave"], 1);
        }
    const json& state = run.state;
    EXPECT_EQ(state["play"]["gameInProgress"], false);
    EXPECT_EQ(state["play"]["kills"], 5);
    EXPECT_EQ(state["store"]["SavegameWave"], 0) << "nothing left to continue";
    EXPECT_EQ(state["store"]["BestScore"], 65);
}

} // namespace
} // namespace scenario
