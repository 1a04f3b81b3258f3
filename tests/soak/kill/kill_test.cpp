// The real game killed (SIGKILL) at random moments, many times, the kills aimed at its saves: the
// autosave when a saved game is taken up, quicksaves through the pause menu, the game over and the quit.
// Each time the store must open (SQLite's integrity check, then the game itself taking its progress hash)
// and hold exactly what it held after the last save the trace reports, or after the one that followed.
// A run is a pure function of its seed, input and save, so what the store holds after each save is known
// from runs stopped just after it.
#include "GameRun.h"
#include "RunChecks.h"
#include "StoreChecks.h"
#include "TraceWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

namespace soak {
namespace {

constexpr int kRounds = 24;
constexpr unsigned long kFrames = 2500;

// From a save of wave 40 on stage 1 (the tutorial done, left through the pause menu): PLAY and YES (the
// wave starts again with an autosave), shots, three times pause and QUIT (quicksaves) and back with YES;
// overrun, the statistics panel and its tap (the game-over save), PLAY, stage 1 (a new game's autosave),
// pause and QUIT once more, YES, shots, and the window closed (the quit save). Between most saves a shot or
// a kill changes what the next one writes.
std::string KillScript() {
    std::ostringstream s;
    s << "40 tap 980 245\n70 tap 640 487\n";
    for (int round = 0, b = 200; round < 3; ++round, b += 220) {
        for (int f = b - 90; f < b - 5; f += 12)
            s << f << " tap 700 450\n";
        s << b << " tap 1235 105\n"
          << b + 30 << " tap 640 571\n"
          << b + 60 << " tap 980 245\n"
          << b + 90 << " tap 640 487\n";
    }
    for (int f = 800; f < 1000; f += 12)
        s << f << " tap 700 450\n";
    s << "1440 tap 980 245\n1470 tap 405 259\n1600 tap 1235 105\n1630 tap 640 571\n1660 tap 980 245\n"
         "1690 tap 640 487\n";
    for (int f = 1800; f < 2350; f += 12)
        s << f << " tap 900 450\n";
    s << "2400 quit\n";
    return s.str();
}

struct Save {
    int frame;
    std::string reason;
    size_t line;        // its line in the trace, from 0
    double gap = 0;     // seconds between the line before it and its own, in the reference run
    bool known = false; // what the store holds after it is known (no other save in its frame follows it)
    StoreRows rows;
};

class KillDuringSaves : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path() / "input");
        std::ofstream(Input("prepare")) << "200 tap 640 360\n260 tap 1235 105\n290 tap 640 571\n";
        std::ofstream(Input("kill")) << KillScript();
        const Outcome prepared =
            Play({Base(),
                  dir.path(),
                  "prepare",
                  320,
                  7,
                  {"--script", Input("prepare"), "--start-stage", "1", "--start-wave", "40"},
                  {}});
        ASSERT_EQ(prepared.exitCode, 0) << prepared.log;
    }

    std::string Input(const char* name) const {
        return (dir.path() / "input" / (std::string(name) + ".txt")).string();
    }
    fs::path Base() const { return dir.path() / "base"; }
    // A copy of the prepared save to run on.
    fs::path Fresh(const std::string& name) const {
        const fs::path data = dir.path() / name;
        fs::remove_all(data);
        fs::copy(Base(), data, fs::copy_options::recursive);
        return data;
    }
    GameRun KillRun(const fs::path& data, const std::string& name, unsigned long frames = kFrames) const {
        return {data, dir.path(), name, frames, 7, {"--script", Input("kill")}, {}};
    }

    // The reference run: every save, when its line came, and what the store holds after it.
    void Reference() {
        const GameRun run = KillRun(Fresh("reference"), "reference");
        std::vector<double> lineTimes;
        TraceWatch watch(run.Trace());
        const auto start = std::chrono::steady_clock::now();
        const Outcome outcome = Play(run, [&] {
            while (lineTimes.size() < watch.Lines())
                lineTimes.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            return false;
        });
        Problems problems;
        CheckCleanEnd(outcome, problems);
        CheckFormats(run, problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        // Loading comes before the first line; the moments worth a kill come after it.
        playingSeconds = outcome.seconds - (lineTimes.empty() ? 0.0 : lineTimes.front());
        for (size_t i = 0; i < outcome.trace.size(); ++i) {
            const json& e = outcome.trace[i];
            if (e.value("event", "") != "save") continue;
            Save save{e.value("frame", 0), e.value("reason", ""), i, 0, false, {}};
            if (i < lineTimes.size()) save.gap = lineTimes[i] - (i > 0 ? lineTimes[i - 1] : 0.0);
            saves.push_back(save);
        }
        for (size_t j = 0; j < saves.size(); ++j) {
            saves[j].known = j + 1 == saves.size() || saves[j + 1].frame != saves[j].frame;
            if (!saves[j].known) continue;
            const fs::path data = Fresh("after" + std::to_string(j));
            Play(KillRun(data, "after" + std::to_string(j),
                         std::min<unsigned long>(kFrames, saves[j].frame + 1)));
            Problems ignored;
            saves[j].rows = CheckStoreFile(data, ignored);
        }
    }

    TempFolder dir{"gf-kill"};
    double playingSeconds = 0;
    std::vector<Save> saves;
};

TEST_F(KillDuringSaves, TheStoreHoldsTheStateBeforeOrAfterTheLastSave) {
    ASSERT_NO_FATAL_FAILURE(Reference());
    std::map<std::string, int> reasons;
    for (const Save& save : saves)
        ++reasons[save.reason];
    for (const char* reason : {"autosave", "quicksave", "gameover", "quit"})
        ASSERT_GT(reasons[reason], 0) << "the input no longer leads to a " << reason << " save";
    Problems ignored;
    const StoreRows before = CheckStoreFile(Base(), ignored);

    std::mt19937 random(15);
    std::map<std::string, int> outcomes;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path data = Fresh("killed");
        const GameRun run = KillRun(data, "killed");
        // Three rounds in four wait for the lines before a save, then kill within about the time it took;
        // the fourth kills at any moment of the run once it has loaded.
        const Save& target = saves[size_t(round) % saves.size()];
        const bool aimed = round % 4 != 3;
        const double delay =
            std::uniform_real_distribution<double>(0, aimed ? 1.5 * target.gap : playingSeconds)(random);
        TraceWatch watch(run.Trace());
        std::optional<std::chrono::steady_clock::time_point> armed;
        const Outcome outcome = Play(run, [&] {
            if (!armed && watch.Lines() >= (aimed ? target.line : 1))
                armed = std::chrono::steady_clock::now();
            return armed && std::chrono::steady_clock::now() - *armed >= std::chrono::duration<double>(delay);
        });

        size_t done = 0; // saves the killed run reported
        for (const json& e : outcome.trace)
            done += e.value("event", "") == "save";
        Problems problems;
        const fs::path copy = dir.path() / "checked";
        fs::remove_all(copy);
        fs::copy(data, copy, fs::copy_options::recursive); // SQLite alone takes in what the kill left
        const StoreRows rows = CheckStoreFile(copy, problems);
        const StoreRows* last = done == 0 ? &before : saves[done - 1].known ? &saves[done - 1].rows : nullptr;
        const StoreRows* next = done < saves.size() && saves[done].known ? &saves[done].rows : nullptr;
        const bool matched = (last && rows == *last) || (next && rows == *next);
        if ((last || next) && !matched)
            problems.push_back("the store holds neither what it held after save " + std::to_string(done) +
                               " nor after the next one");
        CheckStoreOpens(data, dir.path(), rows, problems);
        EXPECT_TRUE(problems.empty()) << (outcome.killed ? "killed" : "not killed") << " after " << done
                                      << " saves: " << problems.front();
        const bool same = last && next && *last == *next;
        const std::string when = aimed ? "at the " + target.reason + " save" : "at any moment";
        ++outcomes[when + ": " +
                   (!outcome.killed         ? "ran to its end"
                    : same                  ? "the save changed nothing"
                    : next && rows == *next ? "the save under way was kept"
                                            : "the store as before the save")];
    }
    for (const auto& [what, n] : outcomes)
        std::printf("%2d rounds: %s\n", n, what.c_str());
}

} // namespace
} // namespace soak
