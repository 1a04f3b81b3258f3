/*
 * Feeds command lines to parseOptions and checks what it stores in Options, which lines it refuses
 * and what stays at its default. The helper split turns a written line into the argument list, and
 * a few tests pass the list directly. Each parse starts from a freshly made Options, so nothing
 * set by one line carries over to the next. A refusal is judged by two signs together: a false
 * result and a non-empty error text.
 */
#include "host/desktop/Options.h"

#include <gtest/gtest.h>

using host::Options;
using host::parseOptions;

namespace {

// Cuts at single spaces with no quoting, so a value containing a space cannot be written this way.
// Two spaces in a row give an empty argument between them, while one trailing space adds nothing.
// "--frames 0" gives "--frames" from positions 0 to 7, then "0" from position 9.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        const size_t j = line.find(' ', i);
        out.push_back(line.substr(i, j == std::string::npos ? std::string::npos : j - i));
        // Has to come before the step below: npos is the largest size_t, so npos + 1 wraps to 0
        // and the loop would start the line over without end.
        if (j == std::string::npos) break;
        i = j + 1;
    }
    return out;
}

} // namespace

TEST(Options, FullHeadlessCommandLine) {
    Options o;
    std::string error;
    ASSERT_TRUE(
        parseOptions(split("--headless --size 800x600 --frames 120 --seed -7 --data-dir /tmp/d "
                           "--assets /tmp/a --script s.txt --screenshot 2:a.png --screenshot=119:b.png "
                           "--dump-state out.json --autoplay --audio-out=a.wav"),
                     o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_FALSE(o.gallery);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.dumpFile, "out.json");
    EXPECT_EQ(o.audioFile, "a.wav");
    // Ends the test on a wrong count, since the checks below index both elements.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].frame, 2u);
    EXPECT_EQ(o.screenshots[0].path, "a.png");
    // Frames count from 0, so 119 is the last of 120 and still allowed.
    EXPECT_EQ(o.screenshots[1].frame, 119u);
    EXPECT_EQ(o.screenshots[1].path, "b.png");
}

TEST(Options, Defaults) {
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seed);
}

TEST(Options, RefusesWhatTheUsageDoesNotAllow) {
    // Lines with several options keep the rest valid, so one rule is at stake: "--headless
    // --frames 3 --audio-out=" has its frame count, which leaves the empty path as the reason to
    // refuse.
    const char* cases[] = {
        "--fullscreen",                       // unknown flag
        "--headless",                         // headless without a frame count
        "--frames",                           // value missing
        "--frames 0",                         // nothing to run
        "--frames ten",                       //
        "--size 1280",                        // not WxH
        "--size 0x720",                       //
        "--size 1280x-720",                   //
        "--seed 12abc",                       //
        "--screenshot a.png",                 // no frame
        "--screenshot 3:",                    // no file
        "--frames 10 --screenshot 10:a.png",  // past the last frame
        "--data-dir=",                        // empty path
        "--headless=1 --frames 3",            // a flag with a value
        "stray",                              // not an option
        "--start-wave 3",                     // a wave without a stage to start
        "--start-stage 1 --start-wave 0",     // waves count from 1
        "--start-stage 1 --start-wave -2",    //
        "--start-stage 1 --start-wave two",   //
        "--start-stage 1 --start-wave 10001", // beyond any wave a game reaches
        "--content-scale 3",                  // the art is drawn at 1 and 2
        "--content-scale 0",                  //
        "--trace=",                           // empty path
        "--trace",                            // value missing
        "--continue --start-stage 2",         // two ways into a game
        "--continue=1",                       // a flag with a value
        "--audio-out a.wav",                  // the sound paces headless frames only
        "--headless --frames 3 --audio-out=", // empty path
    };
    for (const char* line : cases) {
        Options o;
        std::string error;
        // The line is printed on failure, and EXPECT lets the remaining cases run.
        EXPECT_FALSE(parseOptions(split(line), o, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(Options, DeveloperStartAndTrace) {
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions(split("--start-stage 2 --start-wave 30 --trace run.jsonl"), o, error)) << error;
    EXPECT_EQ(o.startStage, 2);
    EXPECT_EQ(o.startWave, 30);
    EXPECT_EQ(o.traceFile, "run.jsonl");
    Options fixed;
    ASSERT_TRUE(parseOptions(split("--content-scale 2"), fixed, error)) << error;
    EXPECT_EQ(fixed.contentScale, 2);
    Options none;
    ASSERT_TRUE(parseOptions(split("--start-stage 1"), none, error));
    EXPECT_FALSE(none.startWave) << "wave 1 unless asked";
    EXPECT_FALSE(none.contentScale) << "chosen by the output unless asked";
    EXPECT_TRUE(none.traceFile.empty());
    EXPECT_FALSE(none.continueGame);
    Options resume;
    // Resuming goes together with autoplay; it is a start stage that it excludes.
    ASSERT_TRUE(parseOptions(split("--continue --autoplay"), resume, error)) << error;
    EXPECT_TRUE(resume.continueGame);
    EXPECT_FALSE(resume.startStage);
}

TEST(Options, HelpNeedsNothingElse) {
    Options o;
    std::string error;
    // Without --help this line would be refused, because --headless needs a frame count.
    ASSERT_TRUE(parseOptions({"--headless", "--help"}, o, error));
    EXPECT_TRUE(o.help);
}
