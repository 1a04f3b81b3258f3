// A restless player over every scene and panel: 20,000 frames of random taps, drags, keys, trips to the
// background, resizes and window closes (MonkeyScript.h) from launch, for several seeds, on one save per
// seed. When the input closes the game (the window's close or the main menu's QUIT, which the taps may
// hit), it is started again on the same save and takes the rest of the input. Every run ends cleanly with
// its trace in order and in the format docs/ describes, as its dump, and afterwards a fixed tail of input
// brings the game back to its main menu: no state it can be left in is a dead end. The save is whole and
// the game takes it as it is.
// "More games" opens its link through a stand-in for xdg-open that only notes it.
#include "GameRun.h"
#include "MonkeyScript.h"
#include "RunChecks.h"
#include "StoreChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace soak {
namespace {

constexpr long kFrames = 20000;
constexpr long kSeeds = 4;

// The events of `script` from `offset` on, counted from there.
std::string ScriptFrom(const std::string& script, unsigned long offset) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const unsigned long frame = std::stoul(line);
        if (frame >= offset) out += std::to_string(frame - offset) + line.substr(line.find(' ')) + "\n";
    }
    return out;
}

// Where xdg-open is found first: a script that writes down the links it is given.
std::string FakeLinkOpener(const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path opener = dir / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\necho \"$@\" >> '" << (dir / "links.txt").string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    return "PATH=" + dir.string() + ":" + (path ? path : "/usr/bin:/bin");
}

struct Coverage {
    std::map<std::string, int> seen; // scenes entered, saves by reason, game overs, program starts
    void Add(const std::vector<json>& trace) {
        ++seen["start"];
        for (const json& e : trace) {
            const std::string event = e.value("event", "");
            if (event == "scene") ++seen["scene " + e.value("scene", "")];
            if (event == "save") ++seen["save " + e.value("reason", "")];
            if (event == "gameover" || event == "wave") ++seen[event];
        }
    }
    std::string Text() const {
        std::string text;
        for (const auto& [what, n] : seen)
            text += " " + what + "=" + std::to_string(n);
        return text;
    }
};

class Monkey : public testing::TestWithParam<long> {};

TEST_P(Monkey, NeverFallsOverAndAlwaysFindsItsWayBackToTheMainMenu) {
    const long seed = GetParam();
    const unsigned long frames = (unsigned long)NumberFromEnvironment("GF_MONKEY_FRAMES", kFrames);
    TempFolder dir("gf-monkey");
    std::string script = MonkeyScript(unsigned(seed)).Generate(frames);
    const unsigned long total = frames + BackToTheMainMenu(frames, script);
    const std::string opener = FakeLinkOpener(dir.path() / "bin");

    Coverage coverage;
    Outcome last;
    unsigned long offset = 0;
    for (int start = 0; offset < total; ++start) {
        const fs::path input = dir.path() / ("input" + std::to_string(start) + ".txt");
        std::ofstream(input) << ScriptFrom(script, offset);
        const GameRun game{
            dir.path() / "data",          dir.path(), "run" + std::to_string(start), total - offset, seed,
            {"--script", input.string()}, {opener}};
        last = Play(game);
        Problems problems;
        CheckCleanEnd(last, problems);
        CheckScore(last.trace, last.dump, problems);
        CheckSpawns(last.trace, problems);
        CheckFormats(game, problems);
        if (last.dump.is_object() && !last.dump["missingAssets"].empty())
            problems.push_back("missing assets: " + last.dump["missingAssets"].dump());
        ASSERT_TRUE(problems.empty())
            << "seed " << seed << ", start " << start << " at frame " << offset << ": " << problems.front()
            << (problems.size() > 1 ? " (and more)" : "");
        ASSERT_TRUE(last.dump.is_object());
        coverage.Add(last.trace);
        const unsigned long ran = last.dump.value("frames", 0ul);
        ASSERT_GT(ran, 0u);
        offset += ran; // short of the input's end only when it closed the game
    }
    std::printf("seed %ld:%s\n", seed, coverage.Text().c_str());

    EXPECT_EQ(last.dump["scene"], "menu") << "seed " << seed;
    EXPECT_EQ(last.dump["menu"]["layer"], 0) << "the main menu";
    EXPECT_EQ(last.dump["menu"]["panel"], 0) << "with no panel open";
    EXPECT_EQ(last.dump["menu"]["musicsShown"], false);
    Problems problems;
    const StoreRows rows = CheckStoreFile(dir.path() / "data", problems);
    CheckStoreOpens(dir.path() / "data", dir.path(), rows, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::ifstream links(dir.path() / "bin" / "links.txt");
    for (std::string link; std::getline(links, link);)
        EXPECT_TRUE(link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0) << link;
}

// GF_MONKEY_SEED and GF_MONKEY_SEEDS choose other seeds (the first and how many), GF_MONKEY_FRAMES the
// length.
const long kFirstSeed = NumberFromEnvironment("GF_MONKEY_SEED", 1);
INSTANTIATE_TEST_SUITE_P(
    Seeds, Monkey, testing::Range(kFirstSeed, kFirstSeed + NumberFromEnvironment("GF_MONKEY_SEEDS", kSeeds)),
    [](const testing::TestParamInfo<long>& info) { return "Seed" + std::to_string(info.param); });

// The tail the monkey ends with, from each place a player can leave the game in (window pixels at
// 1280 x 720, seed 7, a fresh save).
struct Place {
    const char* name;
    const char* script;
    unsigned long frame; // where the tail begins
    bool atWave30;       // --start-stage 1 --start-wave 30: overrun unless defended
};
void PrintTo(const Place& place, std::ostream* os) {
    *os << place.name;
}

constexpr const char* kPlaying =
    "60 tap 980 245\n90 tap 405 259\n300 tap 768 251\n"; // PLAY, stage 1, tutorial
class BackToTheMainMenuFrom : public testing::TestWithParam<Place> {};

TEST_P(BackToTheMainMenuFrom, Anywhere) {
    const Place& place = GetParam();
    TempFolder dir("gf-tail");
    std::string script = place.script;
    const unsigned long frames = place.frame + BackToTheMainMenu(place.frame, script);
    const fs::path input = dir.path() / "input.txt";
    std::ofstream(input) << script;
    GameRun game{dir.path() / "data", dir.path(), "run", frames, 7, {"--script", input.string()}, {}};
    if (place.atWave30) game.args.insert(game.args.end(), {"--start-stage", "1", "--start-wave", "30"});
    const Outcome run = Play(game);
    Problems problems;
    CheckCleanEnd(run, problems);
    CheckFormats(game, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(run.dump["scene"], "menu");
    EXPECT_EQ(run.dump["menu"]["layer"], 0);
    EXPECT_EQ(run.dump["menu"]["panel"], 0);
    EXPECT_EQ(run.dump["menu"]["musicsShown"], false);
}

INSTANTIATE_TEST_SUITE_P(
    Places, BackToTheMainMenuFrom,
    testing::Values(
        Place{"TheStageSelect", "60 tap 980 245\n", 120, false},
        Place{"TheMusicListsSecondPage", "60 tap 980 245\n90 tap 265 510\n120 tap 640 360\n", 150, false},
        Place{"TheOptions", "60 tap 1215 65\n", 120, false},
        Place{"TheCredits", "60 tap 1215 65\n100 tap 640 568\n", 150, false},
        Place{"TheTutorial", "60 tap 980 245\n90 tap 405 259\n", 200, false},
        Place{"AGameInPlay", kPlaying, 400, false},
        Place{"ThePauseMenu", "60 tap 980 245\n90 tap 405 259\n300 tap 768 251\n400 tap 1235 105\n", 430,
              false},
        Place{"TheBackground", "60 tap 980 245\n90 tap 405 259\n300 tap 768 251\n400 background\n", 430,
              false},
        Place{"TheContinueQuestion",
              "60 tap 980 245\n90 tap 405 259\n300 tap 768 251\n400 tap 1235 105\n430 tap 640 571\n480 "
              "tap 980 245\n",
              520, false},
        Place{"ADeathJustNow", "200 tap 640 360\n", 860, true},
        Place{"TheGameOverPanel", "200 tap 640 360\n", 2400, true},
        Place{"ASmallWindow", "60 tap 980 245\n90 tap 405 259\n300 tap 768 251\n350 resize 500 900\n", 400,
              false}),
    [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

} // namespace
} // namespace soak
