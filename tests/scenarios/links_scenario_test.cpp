// A headless run has no desktop to show a page on, and tests must never start a browser: MORE GAMES in a
// headless run leaves the link on standard output instead of handing it to xdg-open.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace scenario {
namespace {

TEST(LinksScenario, AHeadlessRunOpensNoLink) {
    Scenario s;
    // Where xdg-open is found first: a stand-in that would leave a file behind.
    const std::filesystem::path bin = s.Dir() / "bin", opened = s.Dir() / "opened";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$@\" > '" << opened.string() << "'\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);

    std::ofstream(s.Dir() / "taps.txt") << "60 tap 1240 45\n"   // OPTIONS
                                           "100 tap 640 485\n"; // MORE GAMES
    const Outcome run = s.Play(200, {"--script", (s.Dir() / "taps.txt").string()});
    setenv("PATH", saved.c_str(), 1);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["menu"]["panel"], 1) << "the options panel, where MORE GAMES is";
    EXPECT_FALSE(std::filesystem::exists(opened)) << "xdg-open was started";
}

} // namespace
} // namespace scenario
