// Geometry SDL's software rasteriser cannot take as it is: a textured triangle too large for its texel
// coordinates (it sampled outside the texture, at big output sizes already) and vertices far outside the
// target (triangles vanished, rectangle copies crashed). The renderer cuts such geometry to what SDL draws
// safely; what it draws must be the same picture.
#include "HostTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"

#include <cmath>
#include <limits>

using engine::BlendMode;
using engine::DrawList;
using engine::DrawVertex;
using engine::Vec2;
using hosttest::kBlack;
using hosttest::kGreen;
using hosttest::kWhite;

namespace {

constexpr int kPageW = 2048, kPageH = 1536;
// The picture: green texels inside this rectangle of the page (a little larger than the frames drawn from
// it), red everywhere else, so a sample from the wrong place shows.
constexpr int kGreenX0 = 1296, kGreenY0 = 1076, kGreenX1 = 1396, kGreenY1 = 1236;

engine::Texture2D* makePage() {
    std::vector<uint8_t> rgba(size_t(kPageW) * kPageH * 4);
    for (int y = 0; y < kPageH; ++y)
        for (int x = 0; x < kPageW; ++x) {
            const bool green = x >= kGreenX0 && x < kGreenX1 && y >= kGreenY0 && y < kGreenY1;
            uint8_t* p = &rgba[(size_t(y) * kPageW + x) * 4];
            p[0] = green ? 0 : 255, p[1] = green ? 255 : 0, p[2] = 0, p[3] = 255;
        }
    return engine::Texture2D::createWithPixels(kPageW, kPageH, std::move(rgba));
}

// A quad of w × h frame pixels centred on `centre`, turned by `degrees`, showing the page's texels
// (1300, 1080) to (1390, 1230): stored upright, or turned as a packer stores rotated frames.
void addQuad(DrawList& list, const engine::Texture2D* page, Vec2 centre, float w, float h, float degrees,
             bool rotatedFrame) {
    const float x = 1300.0f / kPageW, y = 1080.0f / kPageH, x1 = 1390.0f / kPageW, y1 = 1230.0f / kPageH;
    // Page corners for bottom-left, bottom-right, top-right, top-left.
    const Vec2 upright[4] = {{x, y1}, {x1, y1}, {x1, y}, {x, y}};
    const Vec2 turned[4] = {{x, y}, {x, y1}, {x1, y1}, {x1, y}};
    const Vec2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    const float a = degrees * float(M_PI) / 180, c = std::cos(a), s = std::sin(a);
    DrawVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = corners[i];
        quad[i].position = Vec2(centre.x + p.x * c + p.y * s, centre.y - p.x * s + p.y * c);
        quad[i].color = kWhite;
        const Vec2 uv = rotatedFrame ? turned[i] : upright[i];
        quad[i].u = uv.x;
        quad[i].v = uv.y;
    }
    list.addQuad(page, BlendMode::Alpha, quad);
}

struct Coverage {
    int green = 0, black = 0, other = 0;
};

// Every third pixel of the output, by colour.
Coverage sample(const engine::OffscreenTarget& out) {
    Coverage c;
    for (int y = 0; y < out.getHeight(); y += 3)
        for (int x = 0; x < out.getWidth(); x += 3) {
            const engine::Color4B p = out.pixel(x, y);
            if (hosttest::nearColor(p, kGreen))
                ++c.green;
            else if (hosttest::nearColor(p, kBlack))
                ++c.black;
            else
                ++c.other;
        }
    return c;
}

class RendererLimits : public hosttest::HostTest {};

TEST_F(RendererLimits, HugeOrFarQuadsDrawTheirPictureAndNothingElse) {
    engine::Texture2D* page = makePage();
    std::string error;
    auto out = engine::OffscreenTarget::create(320, 180, error);
    ASSERT_TRUE(out) << error;
    const int samples = (320 / 3 + 1) * (180 / 3);
    const struct {
        const char* name;
        float w, h, degrees;
        bool rotatedFrame;
    } cases[] = {
        {"rotated frame, area times texel past 2^31", 700, 700, 0, true},
        {"rotated frame, turned, area times texel past 2^31", 700, 500, 17, true},
        {"upright, turned, corners 20000 pixels out", 40000, 40000, 30, false},
        {"rectangle copy 44000 wide", 44000, 25000, 0, false},
        {"rotated frame a million wide", 1e6f, 1e6f, 45, true},
        {"upright, 1e30 wide", 1e30f, 1e30f, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        addQuad(list, page, Vec2(160, 90), c.w, c.h, c.degrees, c.rotatedFrame);
        out->getRenderer().render(list, {320, 180});
        const Coverage got = sample(*out);
        EXPECT_EQ(got.green, samples) << got.black << " black, " << got.other << " other";
    }
    EXPECT_GT(out->getRenderer().guardedBatchCount(), 0u);

    // Any size, place and turn: the frame's own texels only, never a red one from around it.
    uint32_t seed = 2024;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 40; ++i) {
        const float size = std::pow(10.0f, float(next() % 700) / 100); // 1 to 10^7 pixels
        const Vec2 centre(float(next() % 1600) - 800, float(next() % 1600) - 800);
        const float w = size * float(1 + next() % 4), h = size, degrees = float(next() % 360);
        SCOPED_TRACE(testing::Message() << w << " x " << h << " at " << centre.x << ", " << centre.y << ", "
                                        << degrees << " degrees");
        DrawList list;
        addQuad(list, page, centre, w, h, degrees, next() % 2 == 0);
        out->getRenderer().render(list, {320, 180});
        EXPECT_EQ(sample(*out).other, 0);
    }
}

TEST_F(RendererLimits, OrdinaryQuadsGoToSdlAsTheyAre) {
    engine::Texture2D* page = makePage();
    std::string error;
    auto out = engine::OffscreenTarget::create(320, 180, error);
    ASSERT_TRUE(out) << error;
    DrawList list;
    addQuad(list, page, Vec2(80, 90), 100, 60, 0, true);
    addQuad(list, page, Vec2(200, 90), 90, 150, 33, false);
    addQuad(list, page, Vec2(250, 40), 50, 50, 0, false);
    // Partly off screen, within the guard band.
    addQuad(list, page, Vec2(-100, 90), 300, 100, 10, true);
    out->getRenderer().render(list, {320, 180});
    EXPECT_EQ(out->getRenderer().guardedBatchCount(), 0u);
    ASSERT_EQ(out->getRenderer().getLastCalls().size(), 1u);
    EXPECT_EQ(out->getRenderer().getLastCalls()[0].indexCount, 24);
    EXPECT_PIXEL(*out, 80, 90, kGreen);
    EXPECT_PIXEL(*out, 200, 90, kGreen);
    EXPECT_EQ(sample(*out).other, 0);
}

TEST_F(RendererLimits, QuadsWithCornersThatAreNotNumbersAreLeftOut) {
    engine::Texture2D* page = makePage();
    std::string error;
    auto out = engine::OffscreenTarget::create(320, 180, error);
    ASSERT_TRUE(out) << error;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    DrawList list;
    addQuad(list, page, Vec2(nan, 90), 100, 60, 0, true);
    addQuad(list, page, Vec2(inf, 90), 100, 60, 0, false);
    addQuad(list, page, Vec2(160, 90), 100, 100, nan, false);
    addQuad(list, page, Vec2(40, 40), 20, 20, 0, false);
    out->getRenderer().render(list, {320, 180});
    EXPECT_PIXEL(*out, 40, 140, kGreen);
    EXPECT_PIXEL(*out, 160, 90, kBlack);
    const Coverage got = sample(*out);
    EXPECT_EQ(got.other, 0);
    EXPECT_LT(got.green, 100);
}

} // namespace
