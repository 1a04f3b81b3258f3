// Runs of the real executable that end in different places. At exit the program takes down the whole game
// (manager, configuration, scenes, pools), so in the sanitizer build anything left behind or touched after
// it went fails the run's exit code through LeakSanitizer and AddressSanitizer.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

namespace scenario {
namespace {

struct EndCase {
    const char* name;
    int frames;
    const char* script; // on stage 1; the tutorial goes at frame 200
    const char* scene;
    int menu; // the play layer's open menu, -1 none
    bool bulletsInFlight;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ShutdownScenario : public ::testing::TestWithParam<EndCase> {};

TEST_P(ShutdownScenario, EndsWithNothingLeftBehind) {
    const EndCase& c = GetParam();
    Scenario s;
    const std::string script = (s.Dir() / "script.txt").string();
    std::ofstream(script) << c.script;
    const Outcome run = s.Play(c.frames, {"--start-stage", "1", "--script", script});
    ASSERT_EQ(run.exitCode, 0);
    // The run ended where it was meant to, so its shutdown took that state down.
    EXPECT_EQ(run.state["scene"], c.scene);
    EXPECT_EQ(run.state["play"]["menu"], c.menu);
    EXPECT_EQ(run.state["play"]["pools"]["Bullet"]["active"].get<int>() > 0, c.bulletsInFlight);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ShutdownScenario,
    ::testing::Values(
        EndCase{"UnderTheTutorial", 100, "", "game", -1, false},
        EndCase{"WithPelletsInFlight", 222, "200 tap 768 251\n220 tap 768 251\n", "game", -1, true},
        EndCase{"InThePauseMenu", 330, "200 tap 768 251\n300 tap 1235 105\n", "game", 0, false},
        EndCase{"ThroughTheQuitPath", 400, "200 tap 768 251\n220 tap 768 251\n221 quit\n", "game", -1, true},
        EndCase{"InTheBackground", 270, "200 tap 768 251\n250 background\n", "game", 0, false},
        EndCase{"BackInTheMenus", 600, "200 tap 768 251\n300 tap 1235 105\n320 tap 640 571\n", "menu", -1,
                false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace scenario
