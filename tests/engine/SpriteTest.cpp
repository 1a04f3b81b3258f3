/*
 * Checks sprites by the quads they put into a DrawList, without a window or a graphics device.
 * makePage builds a texture whose red bytes number the pixels of a picture, render samples the
 * drawn quad back into a map from pixel to number, and expected computes the same map from the
 * picture directly. Comparing the two maps covers trimming, rotation, flips and clipping at once.
 * The remaining tests look at vertices, batches and sprite state.
 */
#include "engine/scene/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"

#include "ResourceCacheTest.h"

#include <map>

using engine::DrawList;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Texture2D;
using engine::Vec2;

namespace {

// An untrimmed 6×8 picture whose pixel (x, y) (y down) is 1 + x + 10 y; the packer kept its rect
// (1, 2, 3, 5): offset = centre of that rect − centre of the picture, y up = (−0.5, −0.5).
constexpr int kW = 6, kH = 8;
constexpr Rect kTrim(1, 2, 3, 5);
constexpr Vec2 kOffset(-0.5f, -0.5f);
// The numbers run from 1 to 1 + 5 + 70 = 76: none is 0, which stands for nothing, no two are equal
// because x stays below 10, and all fit in one byte.
int picture(int x, int y) {
    return 1 + x + 10 * y;
}

// A 16×16 page holding the trimmed picture twice: upright at (2, 1) and turned clockwise at (9, 4), where
// displayed pixel (dx, dy) lies at (9 + h − 1 − dy, 4 + dx). Every other pixel is 0. Red holds the id.
Texture2D* makePage() {
    std::vector<uint8_t> rgba(16 * 16 * 4, 0);
    auto put = [&](int px, int py, int id) { rgba[(py * 16 + px) * 4] = uint8_t(id); };
    const int w = int(kTrim.size.width), h = int(kTrim.size.height);
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            // The first displayed pixel is picture(1, 2) = 22. It goes to (2, 1) upright and to (9
            // + 5 - 1, 4) = (13, 4) turned, so the turned copy fills columns 9 to 13 and rows 4 to
            // 6.
            const int id = picture(int(kTrim.origin.x) + dx, int(kTrim.origin.y) + dy);
            put(2 + dx, 1 + dy, id);
            put(9 + h - 1 - dy, 4 + dx, id);
        }
    return Texture2D::createWithPixels(16, 16, std::move(rgba));
}

// What the sprite shows in its content box: pixel (x, y) y down -> picture id (0 = nothing), sampled at
// pixel centres through the quad's corners and texture coordinates as a rasteriser would.
std::map<std::pair<int, int>, int> render(Sprite* sprite) {
    DrawList list;
    sprite->draw(list);
    std::map<std::pair<int, int>, int> shown;
    // An empty map stands for nothing drawn, and also for more than one quad, which then fails
    // against a picture that should be visible.
    if (list.quadCount() != 1) return shown;
    const auto& v = list.getVertices(); // bottom-left, bottom-right, top-right, top-left
    const Texture2D* page = sprite->getTexture();
    const Size box = sprite->getContentSize();
    for (int y = 0; y < int(box.height); ++y)
        for (int x = 0; x < int(box.width); ++x) {
            // Box rows count down but vertex positions count up: row 0 of an 8-high box is sampled
            // at y = 7.5.
            const Vec2 p(x + 0.5f, box.height - y - 0.5f);
            // s and t tell how far the point lies along the quad's bottom and left edges, from 0
            // to 1. They divide by signed edge lengths.
            const float s = (p.x - v[0].position.x) / (v[1].position.x - v[0].position.x);
            const float t = (p.y - v[0].position.y) / (v[3].position.y - v[0].position.y);
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue; // half-open, as rasterisers fill
            // Both edges contribute to both coordinates, because on a rotated frame moving right
            // in the picture moves down on the page. Using s for u and t for v alone would only
            // work for upright frames.
            const float u = v[0].u + s * (v[1].u - v[0].u) + t * (v[3].u - v[0].u);
            const float w = v[0].v + s * (v[1].v - v[0].v) + t * (v[3].v - v[0].v);
            const int px = int(u * page->getPixelsWide()), py = int(w * page->getPixelsHigh());
            shown[{x, y}] = page->getPixels()[(py * page->getPixelsWide() + px) * 4];
        }
    return shown;
}

// The picture as it should appear: the kept rect of the untrimmed picture, mirrored by the flips, and
// only its top `rows` rows.
std::map<std::pair<int, int>, int> expected(bool flipX, bool flipY, int rows = int(kTrim.size.height)) {
    std::map<std::pair<int, int>, int> shown;
    for (int y = int(kTrim.origin.y); y < int(kTrim.origin.y) + rows; ++y)
        for (int x = int(kTrim.origin.x); x < int(kTrim.getMaxX()); ++x)
            shown[{flipX ? kW - 1 - x : x, flipY ? kH - 1 - y : y}] = picture(x, y);
    return shown;
}

// Pixels of `shown` relative to their top-left, so that a clipped picture compares whatever its place.
std::map<std::pair<int, int>, int> normalised(const std::map<std::pair<int, int>, int>& shown) {
    // The start values are larger than any coordinate used here. With an empty map the loops do
    // nothing and the result is empty too.
    int minX = 1 << 20, minY = 1 << 20;
    for (const auto& [p, id] : shown)
        minX = std::min(minX, p.first), minY = std::min(minY, p.second);
    std::map<std::pair<int, int>, int> out;
    for (const auto& [p, id] : shown)
        out[{p.first - minX, p.second - minY}] = id;
    return out;
}

using SpriteTest = testfiles::ResourceCacheTest;

TEST_F(SpriteTest, TrimmedAndRotatedFramesShowTheUprightPictureAndFlipsMirrorIt) {
    Texture2D* page = makePage();
    SpriteFrame* frames[] = {
        SpriteFrame::create(page, Rect(2, 1, 3, 5), false, kOffset, Size(kW, kH)),
        SpriteFrame::create(page, Rect(9, 4, 3, 5), true, kOffset, Size(kW, kH)),
    };
    for (SpriteFrame* frame : frames) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        ASSERT_NE(sprite, nullptr);
        // Set away from the origin so that the checks below notice a flip that moves the sprite;
        // render still expects vertices in the sprite's own content box.
        sprite->setPosition(100, 50);
        EXPECT_EQ(sprite->getContentSize(), Size(kW, kH)); // untrimmed, however it was packed
        for (int flips = 0; flips < 4; ++flips) {
            // Bit 0 is the horizontal flip and bit 1 the vertical one, so 0 to 3 goes through the
            // four combinations.
            const bool fx = flips & 1, fy = flips & 2;
            SCOPED_TRACE(std::string(frame->isRotated() ? "rotated" : "upright") + (fx ? " flipX" : "") +
                         (fy ? " flipY" : ""));
            sprite->setFlipX(fx);
            sprite->setFlipY(fy);
            // Whole maps are compared, so pixels drawn where nothing should be fail just like
            // wrong ones.
            EXPECT_EQ(render(sprite), expected(fx, fy));
            EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(sprite->getPosition(), Vec2(100, 50));
            EXPECT_EQ(sprite->getContentSize(), Size(kW, kH));
        }
    }
}

TEST_F(SpriteTest, ShrinkingTheRectKeepsItsTopEdgeForUprightAndRotatedFrames) {
    Texture2D* page = makePage();
    for (int rows : {0, 1, 3}) { // odd counts keep the clipped quad on whole pixels with this offset
        SCOPED_TRACE(rows);
        Sprite* upright = Sprite::createWithSpriteFrame(
            SpriteFrame::create(page, Rect(2, 1, 3, 5), false, kOffset, Size(kW, kH)));
        // Upright, the top rows are kept by reducing the height alone; the untrimmed size is
        // passed again so that the content size stays 6x8.
        upright->setTextureRect(Rect(2, 1, 3, float(rows)), false, Size(kW, kH));
        Sprite* rotated = Sprite::createWithSpriteFrame(
            SpriteFrame::create(page, Rect(9, 4, 3, 5), true, kOffset, Size(kW, kH)));
        // Turned clockwise, the picture's top row lies in the rightmost column, 13. Keeping the
        // top means moving the left edge: 3 rows start at 9 + 2 = 11 and cover columns 11 to 13.
        // Width and height are still given as in the upright picture.
        rotated->setTextureRect(Rect(9 + float(5 - rows), 4, 3, float(rows)), true, Size(kW, kH));
        for (Sprite* s : {upright, rotated}) {
            EXPECT_EQ(s->getContentSize(), Size(kW, kH));
            EXPECT_EQ(normalised(render(s)), normalised(expected(false, false, rows)));
        }
    }
}

TEST_F(SpriteTest, OversizeRectOnTheBlankTextureDrawsATintedSolidQuad) {
    testfiles::writeSolidPng(graphics("empty_texture.png"), 8, 8);
    Sprite* overlay = Sprite::create("empty_texture.png");
    ASSERT_NE(overlay, nullptr);
    overlay->setAnchorPoint(Vec2(0, 0));
    // With no untrimmed size given, the content size follows the rect, even though the texture is
    // only 8x8.
    overlay->setTextureRect(Rect(0, 0, 1280, 720));
    overlay->setColor({76, 0, 0});
    overlay->setOpacity(127);
    EXPECT_EQ(overlay->getContentSize(), Size(1280, 720));

    DrawList list;
    overlay->draw(list);
    ASSERT_EQ(list.quadCount(), 1u);
    const auto& v = list.getVertices();
    const Vec2 corners[4] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
    // The coordinates stay between 0 and 1 instead of running to 1280 / 8 = 160. v is 1 at the
    // bottom because texture rows count down.
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].position, corners[i]);
        EXPECT_EQ(v[i].u, uv[i][0]);
        EXPECT_EQ(v[i].v, uv[i][1]);
        // Opacity becomes the alpha byte and leaves the colour as it was set: 76 is not scaled by
        // 127 / 255.
        EXPECT_EQ(v[i].color, (engine::Color4B{76, 0, 0, 127}));
    }
    EXPECT_EQ(list.getBatches().at(0).texture, overlay->getTexture());
}

TEST_F(SpriteTest, DrawsWithItsBlendModeAndNothingWithoutTextureOrOpacity) {
    Texture2D* page = makePage();
    Sprite* sprite = Sprite::createWithTexture(page, Rect(0, 0, 4, 4));
    sprite->setBlendMode(engine::BlendMode::Additive);
    DrawList list;
    sprite->draw(list);
    ASSERT_EQ(list.getBatches().size(), 1u);
    EXPECT_EQ(list.getBatches()[0].blend, engine::BlendMode::Additive);

    sprite->setOpacity(0);
    Sprite* empty = Sprite::create();
    // One list takes both draws, so a quad from either the transparent or the textureless sprite
    // would be counted.
    DrawList none;
    sprite->draw(none);
    empty->draw(none);
    EXPECT_EQ(none.quadCount(), 0u);
    EXPECT_EQ(empty->getContentSize(), Size());
}

TEST_F(SpriteTest, DisplayedFrameIsKnownByIdentityOrByTextureAndRect) {
    Texture2D* page = makePage();
    SpriteFrame* a = SpriteFrame::create(page, Rect(2, 1, 3, 5), false, kOffset, Size(kW, kH));
    // A separate object with the same page and rect but without offset or untrimmed size; it must
    // still count as displayed.
    SpriteFrame* sameRect = SpriteFrame::create(page, Rect(2, 1, 3, 5));
    SpriteFrame* other = SpriteFrame::create(page, Rect(9, 4, 3, 5), true, kOffset, Size(kW, kH));
    // The rect is the same, but the page is another texture with equal contents, so the texture is
    // told apart by object and not by its pixels.
    SpriteFrame* otherPage = SpriteFrame::create(makePage(), Rect(2, 1, 3, 5));
    Sprite* sprite = Sprite::createWithSpriteFrame(a);
    EXPECT_TRUE(sprite->isFrameDisplayed(a));
    EXPECT_TRUE(sprite->isFrameDisplayed(sameRect));
    EXPECT_FALSE(sprite->isFrameDisplayed(other));
    EXPECT_FALSE(sprite->isFrameDisplayed(otherPage));
    EXPECT_FALSE(sprite->isFrameDisplayed(nullptr));

    sprite->setDisplayFrame(other);
    EXPECT_EQ(sprite->getDisplayFrame(), other);
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_TRUE(sprite->isFrameDisplayed(other));

    // Re-initialised with a whole texture: the picture is the texture, the frame is forgotten.
    testfiles::writeSolidPng(graphics("playscreen1.pvr.png"), 10, 4);
    Texture2D* whole = engine::TextureCache::instance().addImage("playscreen1.pvr.png");
    // Set before the second init to show that it replaces the picture but keeps the node's tag.
    sprite->setTag(2);
    ASSERT_TRUE(sprite->initWithTexture(whole));
    EXPECT_EQ(sprite->getDisplayFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 4));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 10, 4));
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getTag(), 2);
}

TEST_F(SpriteTest, MissingFramesAndFilesGiveNoSpriteAndARecordedMiss) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("zombie9_walk_01.psd"), nullptr);
    EXPECT_EQ(Sprite::create("nothing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    // Three calls fail but two names are logged: a null frame has no name to record. A frame name
    // and a file name both end up in the same list, in call order.
    EXPECT_EQ(engine::AssetLog::missing(), (std::vector<std::string>{"zombie9_walk_01.psd", "nothing.png"}));
}

} // namespace
