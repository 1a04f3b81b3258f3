// HIGHSCORES and ACHIEVEMENTS through the real executable, on a save whose game services hold two posted
// scores: each panel opened from the options by a tap, by the keys and by a gamepad, worked a step, and
// closed again by BACK, Escape or B, back to the options with their choice as it was; the dump shows each
// step.
#include "Scenario.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

namespace scenario {
namespace {

using nlohmann::json;

// Window pixels at 1280 x 720: the options cog, and the options list's HIGHSCORES and ACHIEVEMENTS; BACK.
constexpr const char* kTapHighscores = "60 tap 1215 60\n90 tap 640 149\n";
constexpr const char* kTapAchievements = "60 tap 1215 60\n90 tap 640 233\n";
constexpr const char* kTapBack = "120 tap 94 678\n";
// The first key shows the choice on PLAY; Tab goes to OPTIONS, Enter opens them on HIGHSCORES.
constexpr const char* kKeysToOptions = "60 key 43\n62 key 43\n64 key 40\n";
// A shows the choice on PLAY, the d-pad's up goes to the cog, A opens the options on HIGHSCORES.
constexpr const char* kPadToOptions = "58 pad a\n62 pad dpup\n66 pad a\n";

struct Step {
    const char* name;
    std::string script;
    int panel;
    int focus;
    int achievementPage;
    const char* viewShown; // the services' view recorded, or null
};

const Step kSteps[] = {
    {"TapOpensHighscores", kTapHighscores, 4, 0, 0, "leaderboards"},
    {"TapOnBackClosesHighscores", std::string(kTapHighscores) + kTapBack, 1, 0, 0, "leaderboards"},
    {"TapTurnsAnAchievementsPage", std::string(kTapAchievements) + "120 tap 855 597\n", 5, 0, 1,
     "achievements"},
    {"KeysOpenHighscores", std::string(kKeysToOptions) + "66 key 40\n", 4, 0, 0, "leaderboards"},
    {"EscapeClosesHighscores", std::string(kKeysToOptions) + "66 key 40\n70 key 41\n", 1, 0, 0,
     "leaderboards"},
    {"KeysTurnAnAchievementsPage", std::string(kKeysToOptions) + "66 key 81\n68 key 40\n70 key 40\n", 5, 0, 1,
     "achievements"},
    {"EscapeClosesAchievements", std::string(kKeysToOptions) + "66 key 81\n68 key 40\n70 key 41\n", 1, 1, 0,
     "achievements"},
    {"PadOpensHighscores", std::string(kPadToOptions) + "70 pad a\n", 4, 0, 0, "leaderboards"},
    {"BClosesHighscores", std::string(kPadToOptions) + "70 pad a\n74 pad b\n", 1, 0, 0, "leaderboards"},
    {"PadTurnsAnAchievementsPage", std::string(kPadToOptions) + "70 pad dpdown\n74 pad a\n78 pad a\n", 5, 0,
     1, "achievements"},
    {"BClosesAchievements", std::string(kPadToOptions) + "70 pad dpdown\n74 pad a\n78 pad b\n", 1, 1, 0,
     "achievements"},
};

// The save as the game services leave it after two games, the second a new best: the store's one table.
void WritePostedScores(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "UserDefault.sqlite").string().c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL);"
        "INSERT INTO user_default VALUES('GameServices.Score.GFLB000000000POINT', 'int', '3855');"
        "INSERT INTO user_default VALUES('GameServices.ScoreHistory.GFLB000000000POINT', 'string', "
        "'1160,3855');";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class ScorePanelsScenario : public testing::TestWithParam<Step> {};

TEST_P(ScorePanelsScenario, TheDumpShowsTheStep) {
    const Step& step = GetParam();
    Scenario s;
    WritePostedScores(s.Dir() / "data");
    const std::filesystem::path script = s.Dir() / "panels.txt";
    std::ofstream(script) << step.script;
    const Outcome run = s.Play(150, {"--script", script.string()});
    ASSERT_EQ(run.exitCode, 0);
    const json& menu = run.state["menu"];
    EXPECT_EQ(menu["layer"], 0);
    EXPECT_EQ(menu["panel"], step.panel);
    EXPECT_EQ(menu["achievementPage"], step.achievementPage);
    if (std::string(step.script).find(" tap ") == std::string::npos) {
        EXPECT_EQ(menu["focus"], step.focus);
        EXPECT_EQ(menu["focusShown"], true);
    }
    if (step.panel == 4) {
        EXPECT_EQ(menu["highscoreRows"], 2) << "the two posted scores";
        EXPECT_EQ(menu["highscoreWatch"], 0) << "no replays kept here";
        EXPECT_EQ(menu["highscoreNote"], "");
    }
    EXPECT_EQ(run.state["gameServices"]["viewsShown"], json::array({step.viewShown}));
}

INSTANTIATE_TEST_SUITE_P(Steps, ScorePanelsScenario, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<Step>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace scenario
