// The art's scale as a player's screen chooses it, headless: from the size the game starts at, and again
// when the output changes size (a script's resize: the frame shown larger or smaller), unless the command
// line fixes it. Every picture is found at either scale.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>

namespace scenario {
namespace {

struct Case {
    const char* name;
    const char* size;   // --size
    const char* resize; // a script's "resize W H" at frame 10, or none
    const char* fixed;  // --content-scale, or none
    int scale;          // the dump's view.contentScale at the end
};

const Case kCases[] = {
    {"Laptop", "1280x720", nullptr, nullptr, 1},
    {"JustBelowTheSwitch", "1700x956", nullptr, nullptr, 1},
    {"FullHd", "1920x1080", nullptr, nullptr, 2},
    {"UltraWide", "5120x1440", nullptr, nullptr, 2},
    {"ShownOnAFourKScreen", "1280x720", "3840 2160", nullptr, 2},
    {"ShownOnAWideButLowScreen", "1280x720", "3840 900", nullptr, 1},
    {"BackToASmallScreen", "3840x2160", "1280 720", nullptr, 1},
    {"FixedAtOne", "3840x2160", nullptr, "1", 1},
    {"FixedAtTwo", "1280x720", "1920 1080", "2", 2},
};

class ContentScale : public ::testing::TestWithParam<Case> {};

TEST_P(ContentScale, FollowsTheOutputAndFindsEveryPicture) {
    const Case& c = GetParam();
    Scenario s;
    const std::string script = (s.Dir() / "input.txt").string(), shot = (s.Dir() / "shot.png").string();
    std::ofstream(script) << (c.resize ? std::string("10 resize ") + c.resize + "\n" : std::string());
    std::vector<std::string> args = {"--size",        c.size, "--script",     script,
                                     "--start-stage", "1",    "--screenshot", "40:" + shot};
    if (c.fixed) args.insert(args.end(), {"--content-scale", c.fixed});
    const Outcome run = s.Play(41, args);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["view"]["contentScale"], c.scale);
    EXPECT_EQ(run.state["missingAssets"], nlohmann::json::array());
}

INSTANTIATE_TEST_SUITE_P(Screens, ContentScale, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace scenario
