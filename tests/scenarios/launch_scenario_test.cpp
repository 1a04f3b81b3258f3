/*
 * Checks what a fresh launch shows and stores: the loading picture on frame 0, the menus from
 * frame 1, the manager's first-run state and the record written on quitting. Each test makes its
 * own Scenario, plays a fixed number of frames and reads the state in the returned Outcome once
 * the exit code is known to be 0. Only the first test looks at pixels, loading its screenshot back
 * and reducing it to two figures.
 */
#include "Scenario.h"

#include "engine/resources/ImageLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace scenario {
namespace {

constexpr int kEffectCount = 37;

struct Samples {
    double covered = 0; // share of sampled pixels that are not the black of an empty screen
    int brightest = 0;
};

// Looks at one pixel in 16 each way, so a 1280 x 720 picture gives 80 x 45 = 3600 samples.
Samples Sample(const engine::DecodedImage& image) {
    Samples out;
    int covered = 0, count = 0;
    for (int y = 0; y < image.height; y += 16)
        for (int x = 0; x < image.width; x += 16) {
            // Four bytes a pixel, row by row: at a width of 1280, pixel (16, 16) starts at byte 4
            // * (16 * 1280 + 16) = 81984.
            const uint8_t* p = &image.rgba[size_t(4 * (y * image.width + x))];
            covered += (p[0] || p[1] || p[2]) ? 1 : 0;
            out.brightest = std::max({out.brightest, int(p[0]), int(p[1]), int(p[2])});
            ++count;
        }
    // An image without pixels gives 0 instead of a division by zero.
    out.covered = count ? double(covered) / count : 0;
    return out;
}

TEST(LaunchScenario, FirstFrameShowsTheLoadingPicture) {
    Scenario s;
    const std::string shot = (s.Dir() / "first-frame.png").string();
    Outcome run = s.Play(1, {"--screenshot", "0:" + shot});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["scene"], "loading");
    EXPECT_EQ(run.state["manager"]["sceneId"], 0);
    engine::DecodedImage image;
    std::string error;
    ASSERT_TRUE(engine::loadImageFile(shot, image, error)) << error;
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    const Samples samples = Sample(image);
    EXPECT_GT(samples.covered, 0.95) << "the loading picture covers the screen";
    EXPECT_GT(samples.brightest, 128) << "and has its bright title";
}

TEST(LaunchScenario, FromTheSecondFrameTheMenusRunWithTheirMusic) {
    Scenario s;
    Outcome run = s.Play(2);
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& state = run.state;
    EXPECT_EQ(state["scene"], "menu");
    EXPECT_EQ(state["manager"]["sceneId"], 1);
    EXPECT_EQ(state["music"]["playing"], "music_menu");
    EXPECT_EQ(state["music"]["history"], nlohmann::json::array({"music_menu"}));

    const nlohmann::json& preloaded = state["effects"]["preloaded"];
    // The loop below would pass on an empty list, so the size is checked as well.
    EXPECT_EQ(preloaded.size(), size_t(kEffectCount));
    for (const auto& [name, count] : preloaded.items())
        EXPECT_EQ(count, 1) << name;
    EXPECT_EQ(state["missingAssets"], nlohmann::json::array());
}

TEST(LaunchScenario, FirstRunStateOfTheManager) {
    Scenario s;
    Outcome run = s.Play(3);
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& manager = run.state["manager"];
    EXPECT_EQ(manager["musicOn"], true);
    EXPECT_EQ(manager["soundsOn"], true);
    EXPECT_EQ(manager["playMusicTrack"], 0);
    const nlohmann::json& progress = manager["progress"];
    EXPECT_EQ(progress["stageUnlocked"], nlohmann::json::array({true, false, false}));
    EXPECT_EQ(progress["musicUnlocked"],
              nlohmann::json::array({true, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(progress["bestScore"], 0);
    EXPECT_EQ(progress["tutorialDone"], false);
    EXPECT_EQ(progress["savegameWave"], 0);
    EXPECT_EQ(progress.size(), 47u) << "every field of the record";
}

TEST(LaunchScenario, QuittingSavesTheRecordWithItsHash) {
    Scenario s;
    const std::string script = (s.Dir() / "quit.txt").string();
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before Play starts.
    std::ofstream(script) << "5 quit\n";
    Outcome run = s.Play(10, {"--script", script});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["store"]["Version"], 100);
    EXPECT_EQ(run.state["store"]["ImpSC"].get<std::string>().size(), 40u);
}

} // namespace
} // namespace scenario
