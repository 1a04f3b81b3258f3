// Window pixels (origin top left) to frame pixels (y up) through the fit that keeps the launch aspect.
#include "engine/core/Director.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Scene.h"
#include "host/common/InputRouter.h"

#include <gtest/gtest.h>

using engine::Letterbox;
using engine::Size;
using engine::Vec2;

TEST(Letterbox, FitsCentresAndMapsBothWays) {
    const Size frame(1280, 720);
    const struct {
        int w, h;
        float scale;
        int offsetX, offsetY, width, height;
        Vec2 window, expectedFrame;
    } cases[] = {
        {1280, 720, 1.0f, 0, 0, 1280, 720, {0, 0}, {0, 720}},           // same size: y flips
        {1280, 720, 1.0f, 0, 0, 1280, 720, {100, 620}, {100, 100}},     //
        {640, 360, 0.5f, 0, 0, 640, 360, {320, 180}, {640, 360}},       // smaller, same aspect
        {1280, 1024, 1.0f, 0, 152, 1280, 720, {640, 152}, {640, 720}},  // taller: bars top and bottom
        {1280, 1024, 1.0f, 0, 152, 1280, 720, {10, 1000}, {10, -128}},  // on the lower bar: outside
        {1920, 720, 1.0f, 320, 0, 1280, 720, {320, 720}, {0, 0}},       // wider: bars left and right
        {2560, 1600, 2.0f, 0, 80, 2560, 1440, {1280, 800}, {640, 360}}, // larger, taller
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Letterbox box = Letterbox::fit(frame, c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_EQ(box.offsetX, c.offsetX);
        EXPECT_EQ(box.offsetY, c.offsetY);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
        const Vec2 p = box.toFrame(c.window.x, c.window.y);
        EXPECT_FLOAT_EQ(p.x, c.expectedFrame.x);
        EXPECT_FLOAT_EQ(p.y, c.expectedFrame.y);
        const Vec2 back = box.toOutput(p);
        EXPECT_FLOAT_EQ(back.x, c.window.x);
        EXPECT_FLOAT_EQ(back.y, c.window.y);
    }
}

TEST(Letterbox, RouterFollowsTheWindowSize) {
    host::InputRouter router;
    router.setWindowSize(Size(1280, 720), 1280, 720);
    EXPECT_EQ(router.getLetterbox().toFrame(640, 360), Vec2(640, 360));
    router.setWindowSize(Size(1280, 720), 640, 720); // narrower: scale 0.5, bars top and bottom
    EXPECT_EQ(router.getLetterbox().offsetY, 180);
    EXPECT_EQ(router.getLetterbox().toFrame(320, 360), Vec2(640, 360));
    EXPECT_EQ(router.getLetterbox().toFrame(0, 540), Vec2(0, 0));
}

namespace {

// The frame placed by an alignment, and what of its plane the whole output shows.
TEST(Letterbox, AlignmentPlacesTheFrameAndTheOutputShowsMoreOfItsPlane) {
    const Size frame(1280, 720);
    const struct {
        int w, h;
        Vec2 align;
        int offsetX, offsetY;
        engine::Rect visible;
    } cases[] = {
        {1280, 720, {1, 1}, 0, 0, {0, 0, 1280, 720}}, // same shape: nothing more
        {1920, 720, Letterbox::kCentred, 320, 0, {-320, 0, 1920, 720}},
        {1920, 720, {1, 1}, 640, 0, {-640, 0, 1920, 720}}, // against the right edge
        {1920, 720, {0, 0}, 0, 0, {0, 0, 1920, 720}},      // against the left edge
        {1280, 1024, Letterbox::kCentred, 0, 152, {0, -152, 1280, 1024}},
        {1280, 1024, {1, 1}, 0, 0, {0, -304, 1280, 1024}}, // against the top: more below
        {1280, 1024, {0, 0}, 0, 304, {0, 0, 1280, 1024}},  // against the bottom: more above
        {2560, 2048, {1, 1}, 0, 0, {0, -304, 1280, 1024}}, // scale 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.align.x) +
                     "," + std::to_string(c.align.y));
        const Letterbox box = Letterbox::fit(frame, c.w, c.h, c.align);
        EXPECT_EQ(box.offsetX, c.offsetX);
        EXPECT_EQ(box.offsetY, c.offsetY);
        EXPECT_EQ(box.visibleRect(), c.visible);
        // The output's corners are the visible rectangle's.
        EXPECT_EQ(box.toFrame(0, float(c.h)), c.visible.origin);
    }
}

// The router maps a pointer through the alignment of the scene that runs when the pointer moves.
TEST(Letterbox, RouterMapsThroughTheRunningScenesAlignment) {
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = engine::Scene::create();
    scene->setViewAlignment({1, 1});
    director.runWithScene(scene);
    director.step(0);
    host::InputRouter router;
    router.setWindowSize(Size(1280, 720), 1920, 720);
    EXPECT_EQ(router.getLetterbox().toFrame(640, 720), Vec2(0, 0)); // the field starts a third in
    scene->setViewAlignment(Letterbox::kCentred);
    EXPECT_EQ(router.getLetterbox().toFrame(320, 720), Vec2(0, 0));
    director.end();
}

} // namespace
