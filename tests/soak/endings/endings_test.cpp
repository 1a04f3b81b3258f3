// Every way a run of the real game can end, at every kind of moment: the quit path (the window closed, a
// script's quit) at launch, during loading, in the background, in the menus, in play, after QUIT, and with
// the player dead before and on the game-over panel; and the signals that end a program (TERM, INT, HUP, a
// logout's TERM and HUP) at launch, in play and with the player dead. From a store with real progress, each
// must leave a store that opens, has lost nothing it held and keeps all the run earned (its dump's record,
// a dead player's game over).
#include "EndingChecks.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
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

// Where a script's frames count from: launch, the autoplayed game's first kill (in the frame it happens),
// the player's death.
enum class Origin { LAUNCH, KILL, DEATH };

// When the signals go, seen in the trace of the running game.
enum class When { NEVER, STARTED, KILLED, DIED };

struct Ending {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    Origin from = Origin::LAUNCH; // where the script's frames count from
    std::vector<int> signals;     // sent once the trace shows `when`; the run has no end of its own then
    When when = When::NEVER;
};
Ending Quit(const char* name, std::vector<std::string> args, std::string script,
            Origin from = Origin::LAUNCH) {
    return {name, std::move(args), std::move(script), from, {}, When::NEVER};
}
Ending Signalled(const char* name, std::vector<std::string> args, std::vector<int> signals, When when) {
    return {name, std::move(args), "", Origin::LAUNCH, std::move(signals), when};
}
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

const std::vector<std::string> kInPlay = {"--start-stage", "1", "--start-wave", "20"};
// Wave 40 with nobody shooting: the player dies within seconds.
const std::vector<std::string> kDying = {"--start-stage", "1", "--start-wave", "40"};
const std::vector<std::string> kAutoplayed = {"--start-stage", "1", "--start-wave", "20", "--autoplay"};
const std::vector<int> kLogout = {SIGTERM, SIGHUP};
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
        const Outcome playing = Play({Fresh("playing"), Files(), "playing", 3000, kSeed, kAutoplayed, {}});
        for (const json& e : playing.trace)
            if (!killFrame && e.value("event", "") == "kill") killFrame = e["frame"];
        ASSERT_GT(killFrame, 0) << "the autoplayer no longer kills at wave 20";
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
    static int deathFrame, killFrame;
};
TempFolder* Endings::folder = nullptr;
int Endings::deathFrame = 0, Endings::killFrame = 0;

// Whether the running game's trace shows `when` yet: it is made once the signals are handled, a kill is
// something earned since the last save, a death a game to end. Read every 20 ms at most.
bool Reached(When when, const fs::path& trace) {
    static auto last = std::chrono::steady_clock::now();
    if (!fs::exists(trace)) return false;
    if (when == When::STARTED) return true;
    if (std::chrono::steady_clock::now() - last < std::chrono::milliseconds(20)) return false;
    last = std::chrono::steady_clock::now();
    for (const json& e : ReadTrace(trace)) {
        const std::string event = e.value("event", "");
        if (when == When::KILLED && event == "kill") return true;
        if (when == When::DIED && event == "player" && e.value("what", "") == "died") return true;
    }
    return false;
}

TEST_P(Endings, KeepWhatThePlayerHadAndEverythingTheRunEarned) {
    const Ending& ending = GetParam();
    ASSERT_GT(deathFrame, 0);
    const int origin = ending.from == Origin::DEATH  ? deathFrame
                       : ending.from == Origin::KILL ? killFrame
                                                     : 0;
    const std::string script = Shifted(ending.script, origin);
    const std::string name = ending.name;
    std::ofstream(Files() / (name + ".txt")) << script;
    Problems problems;
    const StoreRows before = CheckStoreFile(Base(), problems);
    const fs::path data = Fresh(name);
    std::vector<std::string> args = ending.args;
    args.insert(args.end(), {"--script", (Files() / (name + ".txt")).string()});
    const bool signalled = !ending.signals.empty();
    const unsigned long frames = signalled ? 100000000ul : (unsigned long)LastFrame(script) + 60;
    const GameRun game{data, Files(), name, frames, kSeed, args, {}};
    const Outcome run =
        signalled ? PlaySignalled(game, ending.signals, [&] { return Reached(ending.when, game.Trace()); })
                  : Play(game);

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
    testing::Values(Quit("QuitAtLaunch", {}, "0 quit\n"),
                    Quit("QuitInTheFirstFrameOfLoading", {}, "1 quit\n"),
                    Quit("QuitInTheBackgroundBeforeLoading", {}, "0 background\n300 quit\n"),
                    Quit("QuitInTheMenus", {}, "60 quit\n"),
                    Quit("QuitInTheBackgroundInTheMenus", {}, "30 background\n90 quit\n"),
                    Quit("QuitInPlay", kInPlay, "200 tap 700 450\n260 tap 700 450\n300 quit\n"),
                    Quit("QuitInTheBackgroundInPlay", kInPlay, "200 tap 700 450\n250 background\n320 quit\n"),
                    // The frame of a kill plays before the quit saves, so the save holds the kill.
                    Quit("QuitInTheFrameOfAKill", kAutoplayed, "0 quit\n", Origin::KILL),
                    Quit("QuitAfterQuittingTheGame", kInPlay, Shifted(kPauseThenQuit, 200) + "300 quit\n"),
                    Quit("QuitDeadBeforeThePanel", kDying, "60 quit\n", Origin::DEATH),
                    Quit("QuitOnThePanel", kDying, "240 quit\n", Origin::DEATH),
                    Quit("QuitAfterQuittingWhileDead", kDying, Shifted(kPauseThenQuit, 20) + "120 quit\n",
                         Origin::DEATH),
                    Quit("QuitInTheBackgroundWhileDead", kDying, "30 background\n100 quit\n", Origin::DEATH),
                    Signalled("TermAtLaunch", {}, {SIGTERM}, When::STARTED),
                    Signalled("IntInPlay", kAutoplayed, {SIGINT}, When::KILLED),
                    Signalled("HupInPlay", kAutoplayed, {SIGHUP}, When::KILLED),
                    Signalled("LogoutInPlay", kAutoplayed, kLogout, When::KILLED),
                    Signalled("TermWhileDead", kDying, {SIGTERM}, When::DIED),
                    Signalled("LogoutWhileDead", kDying, kLogout, When::DIED)),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
} // namespace soak
