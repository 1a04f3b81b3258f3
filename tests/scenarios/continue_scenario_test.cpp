// A game left and continued through the real executable: played by autoplay from wave 1 into wave 3 of
// stage 2, quit from the pause menu, the program started again with --continue; the store and the continued
// game are the wave's start with the supplies the player left with, and the trace tells every save with its
// reason.
#include "Scenario.h"

#include "engine/storage/UserDefault.h"

#include <gtest/gtest.h>

#include <fstream>

namespace scenario {
namespace {

using nlohmann::json;

// The game is sent to the background (it comes back in its pause menu) and QUIT is tapped before autoplay
// would resume it: window pixels of the menu's third row at 1280 x 720. With seed 7 autoplay clears
// waves 1 and 2 by frame 6187, so this is some 6 s into wave 3.
constexpr int kQuitFrame = 6550;
constexpr const char* kQuit = "6550 background\n6551 foreground\n6553 tap 640 571\n";

struct AtSave {
    int score = 0, lives = 3;
};

// The score and lives the trace had reached when the save with `reason` was made (the last such save).
AtSave WhenSaved(const std::vector<json>& trace, const std::string& reason) {
    AtSave now, saved;
    for (const json& e : trace) {
        if (e["event"] == "score") now.score += e["points"].get<int>();
        if (e["event"] == "player") now.lives = e["lives"];
        if (e["event"] == "save" && e["reason"] == reason) saved = now;
    }
    return saved;
}

std::vector<std::string> SaveReasons(const std::vector<json>& trace) {
    std::vector<std::string> out;
    for (const json& e : trace)
        if (e["event"] == "save") out.push_back(e["reason"]);
    return out;
}

TEST(ContinueScenario, AGameQuitInWaveThreeContinuesAfterARestartAtTheWavesStart) {
    Scenario s;
    const std::filesystem::path script = s.Dir() / "quit.txt", firstTrace = s.Dir() / "first.jsonl",
                                secondTrace = s.Dir() / "second.jsonl";
    std::ofstream(script) << kQuit;
    const Outcome first = s.Play(kQuitFrame + 30, {"--start-stage", "2", "--autoplay", "--script",
                                                   script.string(), "--trace", firstTrace.string()});
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.state["scene"], "menu") << "QUIT leads to the menus";
    const std::vector<json> played = ReadTrace(firstTrace);
    EXPECT_EQ(SaveReasons(played),
              (std::vector<std::string>{"autosave", "autosave", "autosave", "quicksave"}))
        << "a fresh store: no save at start; each wave's own, then QUIT's";
    const AtSave waveStart = WhenSaved(played, "autosave"), quit = WhenSaved(played, "quicksave");
    ASSERT_GT(quit.lives, 0) << "the player was alive when he quit";
    const json& store = first.state["store"];
    EXPECT_EQ(store["SavegameWave"], 3);
    EXPECT_EQ(store["SavegameStage"], 1);
    EXPECT_EQ(store["SavegameScore"], waveStart.score) << "the score the wave began with";
    EXPECT_EQ(store["SavegameLives"], quit.lives) << "the lives he left with";
    EXPECT_EQ(first.state["manager"]["progress"]["savegameWave"], 3);

    const Outcome second = s.Play(12, {"--continue", "--trace", secondTrace.string()});
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.state["scene"], "game");
    const json& play = second.state["play"];
    EXPECT_EQ(play["state"], 1);
    EXPECT_EQ(play["stage"], 1);
    EXPECT_EQ(play["wave"], 3);
    EXPECT_EQ(play["score"], waveStart.score);
    EXPECT_EQ(play["tutorial"], false) << "a continued game shows no tutorial";
    EXPECT_EQ(play["paused"], false);
    EXPECT_EQ(play["player"]["lives"], quit.lives);
    EXPECT_EQ(play["player"]["shells"], store["SavegameBullets"]);
    EXPECT_EQ(play["player"]["shellCapacity"], store["SavegameMaxBullets"]);
    EXPECT_EQ(play["player"]["grenades"], store["SavegameGrenades"]);

    const std::vector<json> continued = ReadTrace(secondTrace);
    EXPECT_EQ(SaveReasons(continued), (std::vector<std::string>{"init", "autosave"}))
        << "the record checked at start, then the wave started again";
    int waves = 0, score = 0;
    for (const json& e : continued) {
        if (e["event"] == "wave") {
            EXPECT_EQ(e["wave"], 3);
            ++waves;
        }
        if (e["event"] == "score") score += e["points"].get<int>();
        if (e["event"] == "save") {
            EXPECT_EQ(e["flush"], true);
        }
    }
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(score, waveStart.score) << "the score events add up to the continued score";
    EXPECT_EQ(second.state["store"]["SavegameWave"], 3);
}

// Autoplay deep in the waves until the zombies get the better of it: the game over stores the best score,
// the desktop's game services record the leaderboard and the achievements, and nothing is left to continue.
TEST(ContinueScenario, AGameOverRecordsTheResultsAndLeavesNothingToContinue) {
    Scenario s;
    const std::filesystem::path tracePath = s.Dir() / "trace.jsonl";
    const Outcome run = s.Play(
        2400, {"--start-stage", "1", "--start-wave", "30", "--autoplay", "--trace", tracePath.string()});
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<json> trace = ReadTrace(tracePath);
    const json* gameOver = nullptr;
    for (const json& e : trace)
        if (e["event"] == "gameover") gameOver = &e;
    ASSERT_NE(gameOver, nullptr) << "with seed 7 wave 30 overruns the player in about 32 s";
    EXPECT_EQ((*gameOver)["wave"], 30);
    // Autoplay goes on through the menus into a new game of stage 1, whose wave 1 autosave is no game to
    // continue either.
    std::vector<std::string> after;
    for (const json* e = gameOver; e != trace.data() + trace.size(); ++e)
        if ((*e)["event"] == "save" || (*e)["event"] == "scene")
            after.push_back((*e)["event"] == "save" ? (*e)["reason"] : (*e)["scene"]);
    EXPECT_EQ(after, (std::vector<std::string>{"gameover", "menu", "autosave", "game"}))
        << "the game over's save, then the menus, then the new game";
    const json& store = run.state["store"];
    EXPECT_LE(store["SavegameWave"], 1);
    EXPECT_EQ(store["BestScore"], (*gameOver)["score"]);
    EXPECT_EQ(store["BestWavesSurvived"], 29);
    const json& services = run.state["gameServices"];
    if ((*gameOver)["score"] > 0) {
        bool posted = false;
        for (const auto& [id, best] : services["scores"].items())
            posted |= best == (*gameOver)["score"];
        EXPECT_TRUE(posted) << services.dump();
    }
    int complete = 0;
    for (const auto& [id, percent] : services["achievements"].items())
        complete += percent == 100;
    EXPECT_GE(complete, 2) << "10 and 25 waves survived: " << services.dump();

    const Outcome again = s.Play(6, {"--continue"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.state["scene"], "menu") << "nothing to continue";
    EXPECT_EQ(again.state["store"]["BestScore"], (*gameOver)["score"]) << "kept with a matching hash";
}

TEST(ContinueScenario, ContinueWithoutASavedGameStaysInTheMenus) {
    Scenario s;
    const Outcome run = s.Play(6, {"--continue"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["scene"], "menu");
    EXPECT_EQ(s.Play(3, {"--continue", "--start-stage", "1"}).exitCode, 2);
}

// A saved game edited by hand into one the game never writes (no lives left in wave 30: it could never
// end) is not continued, and one line names the store.
TEST(ContinueScenario, ASavedGameWithNoLivesLeftIsNotContinued) {
    Scenario s;
    ASSERT_EQ(s.Play(6).exitCode, 0);
    const std::string file = (s.Dir() / "data" / "UserDefault.sqlite").string();
    engine::UserDefault::setStoreFile(file);
    engine::UserDefault& store = engine::UserDefault::instance();
    for (const auto& [key, value] : {std::pair<const char*, int>{"SavegameWave", 30},
                                     {"SavegameLives", 0},
                                     {"SavegameMaxLives", 3},
                                     {"SavegameMaxBullets", 3},
                                     {"SavegameBullets", 3},
                                     {"SavegameMaxGrenades", 5}})
        store.setIntegerForKey(key, value);
    store.flush();
    engine::UserDefault::destroyInstance();
    s.CaptureErrors();
    const std::filesystem::path trace = s.Dir() / "trace.jsonl";
    const Outcome run = s.Play(6, {"--continue", "--trace", trace.string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["scene"], "menu");
    int dropped = 0;
    for (const json& e : ReadTrace(trace))
        dropped += e["event"] == "savegamedropped" && e["wave"] == 30;
    EXPECT_EQ(dropped, 1) << "the trace shows the saved game dropped";
    const std::string notice = "progress: the saved game in " + file +
                               " holds values the game never writes; it is not offered to continue\n";
    EXPECT_NE(run.errors.find(notice), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("progress:"), run.errors.rfind("progress:")) << "one line";
}

} // namespace
} // namespace scenario
