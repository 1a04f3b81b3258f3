// A full-screen picture on an output of another shape: the frame's part is the plain sprite, the rest of
// the output is filled from the picture, mirrored at the seams or with its edge rows stretched.
#include "HostTest.h"

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/BackdropSprite.h"

namespace {

using engine::BackdropSprite;
using engine::Color4B;
using hosttest::kBlue;
using hosttest::kGreen;
using hosttest::kRed;
using hosttest::kWhite;

// Texels are scaled up and filtered: colours within a few steps of the texel's.
bool nearTexel(const Color4B& a, const Color4B& b) {
    return std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24;
}

#define EXPECT_TEXEL(target, x, y, expected)                                                                 \
    EXPECT_PRED2(nearTexel, (target).pixel(x, y), (expected)) << "at (" << (x) << ", " << (y) << ")"

class Backdrop : public hosttest::HostTest {
protected:
    void TearDown() override {
        engine::Director::instance().setOutputSize(0, 0);
        engine::Director::instance().setFrameSize({1280, 720});
        HostTest::TearDown();
    }
    // `texture` (4 x 4) as a sprite over a 32 x 32 frame, drawn on an output of w x h.
    std::unique_ptr<engine::OffscreenTarget> Draw(engine::Texture2D* texture, BackdropSprite::Fill x,
                                                  BackdropSprite::Fill y, int w, int h) {
        engine::Director& director = engine::Director::instance();
        director.setFrameSize({32, 32});
        director.setOutputSize(w, h);
        BackdropSprite* sprite = BackdropSprite::create();
        sprite->initWithTexture(texture);
        sprite->setFill(x, y);
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(8);
        engine::DrawList list;
        sprite->visit(list);
        std::string error;
        auto out = engine::OffscreenTarget::create(w, h, error);
        EXPECT_TRUE(out) << error;
        out->getRenderer().render(list, {32, 32});
        return out;
    }
};

// Rows from the top: red, green, blue, white. The frame is 64 x 64 output pixels with 48 above and below.
TEST_F(Backdrop, ATallerOutputIsFilledAboveAndBelow) {
    std::vector<Color4B> rows;
    for (Color4B c : {kRed, kGreen, kBlue, kWhite})
        rows.insert(rows.end(), 4, c);
    std::vector<uint8_t> rgba;
    for (const Color4B& p : rows)
        rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    engine::Texture2D* texture = engine::Texture2D::createWithPixels(4, 4, std::move(rgba));
    const struct {
        const char* name;
        BackdropSprite::Fill fill;
        Color4B above, below; // 12 frame pixels beyond the edges: the second texel row for a mirror
    } cases[] = {
        {"mirrored", BackdropSprite::Fill::Mirror, kGreen, kBlue},
        {"stretched", BackdropSprite::Fill::Stretch, kRed, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = Draw(texture, BackdropSprite::Fill::Mirror, c.fill, 64, 160);
        EXPECT_TEXEL(*out, 32, 50, kRed); // the picture's own top row
        EXPECT_TEXEL(*out, 32, 110, kWhite);
        EXPECT_TEXEL(*out, 32, 24, c.above);
        EXPECT_TEXEL(*out, 32, 136, c.below);
        EXPECT_TEXEL(*out, 32, 8, c.fill == BackdropSprite::Fill::Mirror ? kBlue : kRed); // 20 above
    }
}

// Columns left to right: red, green, blue, white. A 32:9-like output: the frame is 64 x 64 in the middle.
TEST_F(Backdrop, AWiderOutputIsMirroredAtBothSeams) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 4; ++y)
        for (Color4B p : {kRed, kGreen, kBlue, kWhite})
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    engine::Texture2D* texture = engine::Texture2D::createWithPixels(4, 4, std::move(rgba));
    auto out = Draw(texture, BackdropSprite::Fill::Mirror, BackdropSprite::Fill::Stretch, 256, 64);
    EXPECT_TEXEL(*out, 96 + 8, 32, kRed); // the frame starts at 96
    EXPECT_TEXEL(*out, 96 - 8, 32, kRed); // its mirror image beside it
    EXPECT_TEXEL(*out, 96 - 24, 32, kGreen);
    EXPECT_TEXEL(*out, 160 + 8, 32, kWhite); // and at the right seam
    EXPECT_TEXEL(*out, 160 + 24, 32, kBlue);
    EXPECT_TEXEL(*out, 8, 32, kBlue); // the second copy beyond the first, the right way round
    EXPECT_TEXEL(*out, 248, 32, kGreen);
    // On an output of the frame's shape only the sprite's own quad draws.
    auto same = Draw(texture, BackdropSprite::Fill::Mirror, BackdropSprite::Fill::Mirror, 64, 64);
    EXPECT_EQ(same->getRenderer().getLastCalls().at(0).indexCount, 6);
    EXPECT_TEXEL(*same, 2, 2, kRed);
}

} // namespace
