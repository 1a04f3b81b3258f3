// The art at two scales: files of the larger art taken at content scale 2 and measured in design units,
// the same texture object given the other file's pixels when the scale changes, and pixels let go once the
// device holds them.
#include "ResourceCacheTest.h"

#include "engine/render/OffscreenTarget.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using testfiles::writeFile;
using testfiles::writeSolidPng;

// Packed as red, green, blue, alpha from the top byte down. The two colours differ in byte 2 of a
// pixel, 0x00 for red and 0xff for blue, which is how the tests tell which file was read.
constexpr uint32_t kRed = 0xff0000ff, kBlue = 0x0000ffff;

// Builds a sheet with one frame in which every length is multiplied by s: the frame is
// {{1,0},{2,2}} at 1 and {{2,0},{4,4}} at 2. The frame and texture names stay the same, so both
// sheets describe one sprite. The offset fits the other numbers: the visible part is centred at x
// = 3 in an image 4 wide, 1 right of the middle.
std::string sheetText(int s) {
    auto n = [s](int v) { return std::to_string(v * s); };
    return "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict><key>a.png</key><dict>"
           "<key>frame</key><string>{{" +
           n(1) + ",0},{" + n(2) + "," + n(2) +
           "}}</string>"
           "<key>offset</key><string>{" +
           n(1) +
           ",0}</string><key>rotated</key><false/>"
           "<key>sourceColorRect</key><string>{{" +
           n(2) + ",0},{" + n(2) + "," + n(2) +
           "}}</string>"
           "<key>sourceSize</key><string>{" +
           n(4) + "," + n(2) +
           "}</string></dict></dict>"
           "<key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key><string>{" +
           n(4) + "," + n(2) +
           "}</string><key>textureFileName</key><string>s.png</string></dict></dict></plist>";
}

// Each picture exists as 4x2 red and as 8x4 blue under graphics@2x, except only.png, which has no
// larger file.
class ContentScaleTest : public testfiles::ResourceCacheTest {
protected:
    void SetUp() override {
        ResourceCacheTest::SetUp();
        writeSolidPng(graphics("pic.png"), 4, 2, kRed);
        writeSolidPng(dir.file("desktop/graphics@2x/pic.png"), 8, 4, kBlue);
        writeSolidPng(graphics("only.png"), 4, 2, kRed);
        writeSolidPng(graphics("s.png"), 4, 2, kRed);
        writeSolidPng(dir.file("desktop/graphics@2x/s.png"), 8, 4, kBlue);
        writeFile(graphics("s.plist"), sheetText(1));
        writeFile(dir.file("desktop/graphics@2x/s.plist"), sheetText(2));
    }
    void TearDown() override {
        // The cache is a singleton, so a scale left at 2 would carry over into the next test.
        TextureCache::instance().setContentScale(1);
        ResourceCacheTest::TearDown();
    }
};

TEST_F(ContentScaleTest, TheLargerArtIsTakenAtScale2AndMeasuredInDesignUnits) {
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Without this the second round would find the textures of the first and test a change of
        // scale, which the next test covers, instead of a fresh load.
        engine::purgeCaches();
        TextureCache::instance().setContentScale(scale);
        Texture2D* pic = TextureCache::instance().addImage("pic.png");
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->getPixelsWide(), 4 * scale);
        // The same at both scales: 8 pixels at scale 2 are 4 units, just as 4 pixels at scale 1
        // are.
        EXPECT_EQ(pic->getContentSize(), Size(4, 2));
        EXPECT_EQ(pic->getPixels()[2], scale == 2 ? 0xff : 0x00) << "blue only in the larger file";
        // A file with no larger counterpart is taken as it is, at its own scale.
        EXPECT_EQ(TextureCache::instance().addImage("only.png")->getContentSize(), Size(4, 2));

        SpriteFrameCache::instance().addSpriteFramesWithFile("s.plist");
        const SpriteFrame* a = SpriteFrameCache::instance().findSpriteFrame("a.png");
        ASSERT_NE(a, nullptr);
        // At scale 2 the sheet says {{2,0},{4,4}}, so these numbers only come out if the frame's
        // lengths are divided by the scale.
        EXPECT_EQ(a->getRect(), Rect(1, 0, 2, 2));
        EXPECT_EQ(a->getOffset(), Vec2(1, 0));
        EXPECT_EQ(a->getOriginalSize(), Size(4, 2));
        EXPECT_EQ(a->getTexture()->getPixelsWide(), 4 * scale);
    }
}

TEST_F(ContentScaleTest, ChangingTheScaleGivesTheSameTexturesTheOtherFilesPixels) {
    Texture2D* pic = TextureCache::instance().addImage("pic.png");
    SpriteFrameCache::instance().addSpriteFramesWithFile("s.plist");
    const SpriteFrame* a = SpriteFrameCache::instance().findSpriteFrame("a.png");
    ASSERT_TRUE(pic && a);
    // Goes up, back down and up again, with pic and the frame fetched once before the loop:
    // whoever already holds them must see the new pixels without asking the cache again.
    for (int scale : {2, 1, 2}) {
        TextureCache::instance().setContentScale(scale);
        EXPECT_EQ(TextureCache::instance().addImage("pic.png"), pic) << "one texture at every scale";
        EXPECT_EQ(pic->getPixelsWide(), 4 * scale);
        EXPECT_EQ(pic->getContentSize(), Size(4, 2));
        EXPECT_EQ(a->getTexture()->getPixels()[2], scale == 2 ? 0xff : 0x00);
        EXPECT_EQ(a->getTexture()->getContentSize(), Size(4, 2));
    }
}

TEST_F(ContentScaleTest, UploadedPixelsAreLetGoAndReadAgainWhenAsked) {
    std::string error;
    auto target = OffscreenTarget::create(8, 8, error);
    ASSERT_NE(target, nullptr) << error;
    Texture2D* fromFile = TextureCache::instance().addImage("pic.png");
    Texture2D* inMemory = Texture2D::createWithPixels(1, 1, {1, 2, 3, 4});
    ASSERT_TRUE(fromFile && inMemory);
    // The 4x2 picture at 4 bytes a pixel, 32 bytes; the texture made in memory is not in this
    // count.
    EXPECT_EQ(TextureCache::instance().heldPixelBytes(), 4u * 2 * 4);
    // Asking for the device texture is what uploads the pixels, so the checks on what is still
    // held must come after it.
    ASSERT_NE(target->getRenderer().deviceTextureFor(*fromFile), nullptr);
    ASSERT_NE(target->getRenderer().deviceTextureFor(*inMemory), nullptr);
    EXPECT_FALSE(fromFile->holdsPixels());
    EXPECT_EQ(TextureCache::instance().heldPixelBytes(), 0u);
    EXPECT_TRUE(inMemory->holdsPixels()) << "nothing to read them again from";
    // The pixels were let go above, so this call has to read the file again; the first byte is the
    // red of pic.png.
    ASSERT_NE(fromFile->getPixels(), nullptr);
    EXPECT_EQ(fromFile->getPixels()[0], 0xff);
}

} // namespace
