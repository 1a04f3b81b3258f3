// Every way a run of the real game can end, at every kind of moment: a quit at launch, during loading, in
// the background, in the menus, in play, and with the player dead before and on the game-over panel. From a
// store with real progress, each must leave a store that opens, has lost nothing it held and keeps all the
// run earned (its dump's record, a dead player's game over).
#include "EndingChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

namespace soak {
namespace {

constexpr long kSeed = 3;

// A script whose frames count from `origin`.
std::string Shifted(const std::string& script, int origin) {
    std::istringstream in(script);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        int frame = 0;
        std::string rest;
        words >> frame;
        std::getline(words, rest);
        out << origin + frame << rest << "\n";
    }
    return out.str();
}

int LastFrame(const std::string& script) {
    int last = 0;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);)
        last = std::max(last, std::stoi(line));
    return last;
}

struct Ending {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    bool afterDeath = false; // the script's frames count from the player's death
};
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

const std::vector<std::string> kInPlay = {"--start-stage", "1", "--start-wave", "20"};
// Wave 40 with nobody shooting: the player dies within seconds.
const std::vector<std::string> kDying = {"--start-stage", "1", "--start-wave", "40"};
const std::string kPauseThenQuit = "0 tap 1235 105\n30 tap 640 571\n";

class Endings : public testing::TestWithParam<Ending> {
protected:
    static void SetUpTestSuite() {
        folder = new TempFolder("gf-endings");
        fs::create_directories(Files());
        // Real progress: a game over, kills, the services' records, the tutorials done.
        std::ofstream(Files() / "prepare.txt") << "2300 quit\n";
        const Outcome prepared = Play({Base(),
                                       Files(),
                                       "prepare",
                                       2400,
                                       kSeed,
                                       {"--start-stage", "1", "--start-wave", "20", "--autoplay", "--script",
                                        (Files() / "prepare.txt").string()},
                                       {}});
        ASSERT_EQ(prepared.exitCode, 0) << prepared.log;
        const Outcome dying = Play({Fresh("dying"), Files(), "dying", 3000, kSeed, kDying, {}});
        for (const json& e : dying.trace)
            if (e.value("event", "") == "player" && e.value("what", "") == "died") deathFrame = e["frame"];
        ASSERT_GT(deathFrame, 0) << "nobody shooting at wave 40 no longer kills the player";
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static fs::path Files() { return folder->path() / "files"; }
    static fs::path Base() { return folder->path() / "base"; }
    static fs::path Fresh(const std::string& name) {
        const fs::path data = folder->path() / name;
        fs::remove_all(data);
        fs::copy(Base(), data, fs::copy_options::recursive);
        return data;
    }

    static TempFolder* folder;
    static int deathFrame;
};
TempFolder* Endings::folder = nullptr;
int Endings::deathFrame = 0;

TEST_P(Endings, KeepWhatThePlayerHadAndEverythingTheRunEarned) {
    const Ending& ending = GetParam();
    ASSERT_GT(deathFrame, 0);
    const std::string script = ending.afterDeath ? Shifted(ending.script, deathFrame) : ending.script;
    const std::string name = ending.name;
    std::ofstream(Files() / (name + ".txt")) << script;
    Problems problems;
    const StoreRows before = CheckStoreFile(Base(), problems);
    const fs::path data = Fresh(name);
    std::vector<std::string> args = ending.args;
    args.insert(args.end(), {"--script", (Files() / (name + ".txt")).string()});
    const GameRun game{data, Files(), name, (unsigned long)LastFrame(script) + 60, kSeed, args, {}};
    const Outcome run = Play(game);

    CheckCleanEnd(run, problems);
    CheckFormats(game, problems);
    const StoreRows after = CheckStoreFile(data, problems);
    CheckNothingLost(before, after, problems);
    CheckEarnedKept(run, after, problems);
    CheckStoreOpens(data, Files(), after, problems);
    std::vector<std::string> reasons;
    for (const json& e : run.trace)
        if (e.value("event", "") == "save") reasons.push_back(e.value("reason", ""));
    const auto quits = std::count(reasons.begin(), reasons.end(), "quit");
    EXPECT_LE(quits, 1) << "one quit save at most";
    // A quit that came before loading read the record saves nothing (loading may still finish in its frame).
    if (quits == 0) {
        for (const std::string& reason : reasons)
            EXPECT_EQ(reason, "init");
        EXPECT_EQ(after, before);
    }
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Endings,
    testing::Values(
        Ending{"QuitAtLaunch", {}, "0 quit\n"}, Ending{"QuitInTheFirstFrameOfLoading", {}, "1 quit\n"},
        Ending{"QuitInTheBackgroundBeforeLoading", {}, "0 background\n300 quit\n"},
        Ending{"QuitInTheMenus", {}, "60 quit\n"},
        Ending{"QuitInTheBackgroundInTheMenus", {}, "30 background\n90 quit\n"},
        Ending{"QuitInPlay", kInPlay, "200 tap 700 450\n260 tap 700 450\n300 quit\n"},
        Ending{"QuitInTheBackgroundInPlay", kInPlay, "200 tap 700 450\n250 background\n320 quit\n"},
        Ending{"QuitAfterQuittingTheGame", kInPlay, Shifted(kPauseThenQuit, 200) + "300 quit\n"},
        Ending{"QuitDeadBeforeThePanel", kDying, "60 quit\n", true},
        Ending{"QuitOnThePanel", kDying, "240 quit\n", true},
        Ending{"QuitAfterQuittingWhileDead", kDying, Shifted(kPauseThenQuit, 20) + "120 quit\n", true},
        Ending{"QuitInTheBackgroundWhileDead", kDying, "30 background\n100 quit\n", true}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
} // namespace soak
