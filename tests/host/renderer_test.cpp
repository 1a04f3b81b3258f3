// The SDL renderer over draw lists filled by hand: letterbox, y flip, colour, blending, batching,
// screenshots and the life of device textures.
#include "HostTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Screenshot.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <tuple>
#include <utility>

using engine::BlendMode;
using engine::Color4B;
using engine::Color4F;
using engine::DrawList;
using engine::DrawVertex;
using engine::OffscreenTarget;
using engine::Vec2;
using hosttest::makeTexture;

namespace {

using hosttest::kBlack;
using hosttest::kBlue;
using hosttest::kGreen;
using hosttest::kRed;
using hosttest::kWhite;

void addRect(DrawList& list, float x0, float y0, float x1, float y1, const Color4F& color) {
    const Vec2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    list.addSolidPolygon(p, 4, color);
}

void addTexturedRect(DrawList& list, const engine::Texture2D* texture, BlendMode blend, float x0, float y0,
                     float x1, float y1, Color4B tint = kWhite, float u0 = 0, float v0 = 0, float u1 = 1,
                     float v1 = 1) {
    const DrawVertex quad[4] = {{{x0, y0}, tint, u0, v1},
                                {{x1, y0}, tint, u1, v1},
                                {{x1, y1}, tint, u1, v0},
                                {{x0, y1}, tint, u0, v0}};
    list.addQuad(texture, blend, quad);
}

std::unique_ptr<OffscreenTarget> target(int w, int h) {
    std::string error;
    auto t = OffscreenTarget::create(w, h, error);
    EXPECT_TRUE(t) << error;
    return t;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Renderer : public hosttest::HostTest {};

} // namespace

// A 200x100 frame in a 400x300 output: scale 2, black bars of 50 pixels above and below.
TEST_F(Renderer, DrawsTheListLetterboxedWithYUp) {
    engine::Texture2D* quadrants = hosttest::makeQuadrants(16, kRed, kGreen, kBlue, kWhite);
    engine::Texture2D* dimRed = makeTexture(1, 1, {{100, 0, 0, 255}});
    DrawList list;
    addRect(list, 10, 10, 50, 30, {1, 0, 0, 1});
    addRect(list, 30, 10, 50, 30, {0, 0, 1, 0.5f}); // half over the red
    addTexturedRect(list, quadrants, BlendMode::Alpha, 100, 40, 140, 80, {255, 255, 128, 255});
    addRect(list, 150, 10, 190, 30, {0.5f, 0.5f, 0.5f, 1});
    addTexturedRect(list, dimRed, BlendMode::Additive, 150, 10, 190, 30);
    // Coordinates a little outside 0..1, which SDL would refuse unclamped.
    addTexturedRect(list, dimRed, BlendMode::Alpha, 10, 60, 30, 90, kWhite, -0.1f, -0.2f, 1.1f, 1.3f);

    auto out = target(400, 300);
    out->getRenderer().render(list, {200, 100});

    EXPECT_PIXEL(*out, 200, 20, kBlack);  // upper bar
    EXPECT_PIXEL(*out, 200, 290, kBlack); // lower bar
    EXPECT_PIXEL(*out, 40, 210, kRed);    // frame (20, 20)
    EXPECT_PIXEL(*out, 80, 210, (Color4B{127, 0, 128, 255}));
    EXPECT_PIXEL(*out, 220, 110, kRed); // the texture's top row is the quad's top
    EXPECT_PIXEL(*out, 260, 110, kGreen);
    EXPECT_PIXEL(*out, 220, 150, (Color4B{0, 0, 128, 255})); // blue, tinted
    EXPECT_PIXEL(*out, 260, 150, (Color4B{255, 255, 128, 255}));
    EXPECT_PIXEL(*out, 340, 210, (Color4B{228, 128, 128, 255})); // added to the grey
    EXPECT_PIXEL(*out, 40, 100, (Color4B{100, 0, 0, 255}));

    const auto& calls = out->getRenderer().getLastCalls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].texture, nullptr);
    EXPECT_EQ(calls[0].indexCount, 12);
    EXPECT_EQ(calls[1].texture, quadrants);
    EXPECT_EQ(calls[3].blend, BlendMode::Additive);
}

// An opaque picture at full opacity is drawn unblended (cheaper in software): it must look as blended does,
// and a faded one, or one with a clear pixel, must still blend over what is under it.
TEST_F(Renderer, OpaquePicturesCoverAndTheRestBlend) {
    const Color4B clear{0, 0, 0, 0};
    struct Case {
        const char* name;
        Color4B right; // the picture's right half; its left half is green
        uint8_t alpha; // of the quad
        Color4B left, rightShown;
    } cases[] = {
        {"opaque", kBlue, 255, kGreen, kBlue},
        {"opaque, faded", kBlue, 128, {127, 128, 0, 255}, {127, 0, 128, 255}},
        {"a clear pixel", clear, 255, kGreen, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Texture2D* picture = makeTexture(4, 1, {kGreen, kGreen, c.right, c.right});
        DrawList list;
        addRect(list, 0, 0, 40, 20, {1, 0, 0, 1});
        addTexturedRect(list, picture, BlendMode::Alpha, 0, 0, 40, 20, {255, 255, 255, c.alpha});
        auto out = target(40, 20);
        out->getRenderer().render(list, {40, 20});
        EXPECT_PIXEL(*out, 5, 10, c.left); // clear of the filtered middle
        EXPECT_PIXEL(*out, 35, 10, c.rightShown);
    }
}

// Each frame starts from black, whatever the last one left, unless an opaque picture covers the output.
TEST_F(Renderer, NothingOfTheLastFrameShowsThrough) {
    engine::Texture2D* picture = makeTexture(1, 1, {kGreen});
    struct Case {
        const char* name;
        float right; // where the opaque picture ends; the output is 40 wide
        Color4B beyond;
    } cases[] = {{"covered", 40, kGreen}, {"partly covered", 20, kBlack}, {"reaching past", 60, kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = target(40, 20);
        DrawList white, next;
        addRect(white, 0, 0, 40, 20, {1, 1, 1, 1});
        addTexturedRect(next, picture, BlendMode::Alpha, 0, 0, c.right, 20);
        out->getRenderer().render(white, {40, 20});
        for (int frame = 0; frame < 2; ++frame) // the second knows the picture is opaque
            out->getRenderer().render(next, {40, 20});
        EXPECT_PIXEL(*out, 5, 10, kGreen);
        EXPECT_PIXEL(*out, 35, 10, c.beyond);
    }
}

// An opaque picture shown at one scale, with a mirrored copy beside it as a backdrop has, is copied from
// a stretched copy of it: at each scale, as the output's size changes, the picture and its mirror image.
TEST_F(Renderer, AStretchedPictureShowsAtEveryScale) {
    engine::Texture2D* quadrants = hosttest::makeQuadrants(8, kRed, kGreen, kBlue, kWhite);
    auto out = target(120, 60);
    for (float scale : {5.0f, 2.5f, 0.75f, 5.0f}) {
        SCOPED_TRACE(scale);
        const float side = 8 * scale;
        DrawList list;
        addTexturedRect(list, quadrants, BlendMode::Alpha, 0, 0, side, side);
        addTexturedRect(list, quadrants, BlendMode::Alpha, side, 0, 2 * side, side, kWhite, 1, 0, 0, 1);
        for (int frame = 0; frame < 2; ++frame) // the second draws from the stretched copy
            out->getRenderer().render(list, {120, 60});
        // Quadrant centres, in output pixels: x from the left, y down from the picture's top.
        auto at = [&](int x, int y) {
            return std::pair{int(x * side / 4), 60 - int(side) + int(y * side / 4)};
        };
        for (auto [x, y, colour] :
             {std::tuple{1, 1, kRed}, {3, 1, kGreen}, {1, 3, kBlue}, {5, 1, kGreen}, {7, 3, kBlue}}) {
            const auto [px, py] = at(x, y);
            EXPECT_PIXEL(*out, px, py, colour) << x << "," << y << (x > 4 ? " (mirrored)" : "");
        }
        EXPECT_PIXEL(*out, int(side), 59 - int(side), kBlack); // above it
    }
}

TEST_F(Renderer, ScreenshotIsThePictureAndTheSameBytesEachTime) {
    DrawList list;
    addRect(list, 0, 0, 32, 16, {0, 1, 0, 1}); // the lower half of a 32x32 frame
    auto out = target(32, 32);
    out->getRenderer().render(list, {32, 32});

    const testsupport::TempFolder dir("gf-shot");
    const std::string a = dir.file("a.png"), b = dir.file("b.png");
    std::string error;
    ASSERT_TRUE(engine::saveScreenshot(out->getRenderer().sdl(), a, error)) << error;
    out->getRenderer().render(list, {32, 32});
    ASSERT_TRUE(engine::saveScreenshot(out->getRenderer().sdl(), b, error)) << error;
    EXPECT_EQ(fileBytes(a), fileBytes(b));

    SDL_Surface* loaded = IMG_Load(a.c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ(rgba->w, 32);
    EXPECT_EQ(px[0 * rgba->pitch + 1], 0);    // top row: black
    EXPECT_EQ(px[31 * rgba->pitch + 1], 255); // bottom row: green
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    // A folder that can never be made, not even by root: one under a regular file.
    std::ofstream(dir.file("file")) << "a file, not a folder";
    EXPECT_FALSE(engine::saveScreenshot(out->getRenderer().sdl(), dir.file("file/x.png"), error));
    // A full disk fails only when the bytes go out; that is a failure too, not a saved picture.
    error.clear();
    EXPECT_FALSE(engine::saveScreenshot(out->getRenderer().sdl(), "/dev/full", error));
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
}

// The device copy follows the texture: freed when it dies, made again by a later renderer.
TEST_F(Renderer, DeviceTexturesOutliveOrPrecedeTheirRenderer) {
    engine::Texture2D* texture = makeTexture(1, 1, {kGreen});
    texture->retain();
    DrawList list;
    addTexturedRect(list, texture, BlendMode::Alpha, 0, 0, 8, 8);
    {
        auto first = target(8, 8);
        first->getRenderer().render(list, {8, 8});
        EXPECT_EQ(first->getRenderer().deviceTextureCount(), 1u);
    }
    auto second = target(8, 8);
    second->getRenderer().render(list, {8, 8});
    EXPECT_PIXEL(*second, 4, 4, kGreen);
    EXPECT_EQ(second->getRenderer().deviceTextureCount(), 1u);
    texture->release();
    engine::AutoreleasePool::instance().clear();
    EXPECT_EQ(second->getRenderer().deviceTextureCount(), 0u);
}
