// Every common monitor shape, headless: the menu and the stages cover the whole picture, up to its edges,
// whether the game was started at that shape (--size) or the 16:9 frame is shown on it (a resize).
#include "Scenario.h"

#include "engine/resources/ImageLoader.h"

#include <gtest/gtest.h>

#include <fstream>

namespace scenario {
namespace {

struct Shape {
    const char* name;
    int width, height;
    bool launched; // started at this size; else the 1280x720 frame shown on it
    int stage;     // 0: the main menu
};

// Pixels along each edge, two in from it, that are the pure black of an empty output.
std::vector<std::string> BlackEdgePixels(const engine::DecodedImage& image) {
    std::vector<std::string> black;
    auto check = [&](int x, int y) {
        const uint8_t* p = &image.rgba[size_t(4 * (y * image.width + x))];
        if (!p[0] && !p[1] && !p[2]) black.push_back(std::to_string(x) + "," + std::to_string(y));
    };
    const int w = image.width, h = image.height;
    for (int i = 0; i <= 32; ++i) {
        const int x = std::min(w - 3, 2 + i * (w - 4) / 32), y = std::min(h - 3, 2 + i * (h - 4) / 32);
        check(x, 2), check(x, h - 3), check(2, y), check(w - 3, y);
    }
    return black;
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapes, PicturesReachEveryEdge) {
    const Shape& shape = GetParam();
    Scenario s;
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    const std::string shot = (s.Dir() / "shot.png").string(), script = (s.Dir() / "input.txt").string();
    // A first game waits under its tutorial's dim overlay (which would hide a gap): a tap after its 3 s.
    const int frame = shape.stage ? 200 : 30;
    std::ofstream input(script);
    if (!shape.launched) input << "0 resize " << shape.width << " " << shape.height << "\n";
    if (shape.stage) input << "190 tap " << shape.width / 2 << " " << shape.height / 2 << "\n";
    input.close();
    std::vector<std::string> args = {"--screenshot", std::to_string(frame) + ":" + shot, "--script", script};
    if (shape.launched) args.insert(args.end(), {"--size", size});
    if (shape.stage) args.insert(args.end(), {"--start-stage", std::to_string(shape.stage)});
    Outcome run = s.Play(frame + 1, args);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["scene"], shape.stage ? "game" : "menu");
    if (shape.stage) {
        EXPECT_EQ(run.state["play"]["tutorial"], false);
    }
    EXPECT_EQ(run.state["view"]["output"]["width"], shape.width);
    EXPECT_EQ(run.state["view"]["frame"]["width"], shape.launched ? shape.width : 1280);

    engine::DecodedImage image;
    std::string error;
    ASSERT_TRUE(engine::loadImageFile(shot, image, error)) << error;
    ASSERT_EQ(image.width, shape.width);
    ASSERT_EQ(image.height, shape.height);
    const std::vector<std::string> black = BlackEdgePixels(image);
    EXPECT_TRUE(black.empty()) << black.size() << " black edge pixels, the first at " << black.front();
}

const Shape kShapes[] = {
    {"UltraWide2560", 2560, 1080, true, 0},
    {"UltraWide2560Stage3", 2560, 1080, true, 3},
    {"UltraWide3440", 3440, 1440, true, 1},
    {"SuperWide", 5120, 1440, true, 0},
    {"SuperWideStage3", 5120, 1440, true, 3},
    {"FourByThree", 1024, 768, true, 2},
    {"FiveByFour", 1280, 1024, true, 1},
    {"WideFrameOn21x9", 3440, 1440, false, 0},
    {"WideFrameOn21x9Stage2", 3440, 1440, false, 2},
    {"WideFrameOn32x9", 5120, 1440, false, 0},
    {"WideFrameOn32x9Stage1", 5120, 1440, false, 1},
    {"WideFrameOn5x4", 1280, 1024, false, 0},
    {"WideFrameOn5x4Stage3", 1280, 1024, false, 3},
    {"WideFrameOn4x3Stage2", 1024, 768, false, 2},
};

INSTANTIATE_TEST_SUITE_P(Monitors, ScreenShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace scenario
