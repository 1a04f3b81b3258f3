// Pictures decoded ahead on worker threads (engine/resources/ImagePrefetch.h): what the caches make of a
// prefetched sheet or image is what they make of the file loaded on the spot, misses and reasons included.
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"

#include "ResourceCacheTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <map>

using engine::AssetLog;
using engine::ImagePrefetch;
using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {

std::string sheet(const std::string& page, const std::string& frame = "{{0,0},{2,2}}") {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>a.png</key><dict>"
           "<key>frame</key><string>" +
           frame +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceColorRect</key><string>{{0,0},{2,2}}</string><key>sourceSize</key><string>{2,2}</"
           "string>"
           "</dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key>"
           "<string>{4,4}</string><key>textureFileName</key><string>" +
           page + "</string></dict></dict></plist>\n";
}

class ImagePrefetchTest : public testfiles::ResourceCacheTest {
protected:
    void SetUp() override {
        ResourceCacheTest::SetUp();
        testfiles::writeSolidPng(graphics("page.png"), 4, 4, 0x11223344);
        const std::string png = testfiles::readFile(graphics("page.png"));
        testfiles::writeFile(graphics("cut.png"), png.substr(0, png.size() - 20));
        testfiles::writeFile(graphics("good.plist"), sheet("page.png"));
        testfiles::writeFile(graphics("nopage.plist"), sheet("absent.png"));
        testfiles::writeFile(graphics("cutpage.plist"), sheet("cut.png"));
        testfiles::writeFile(graphics("outside.plist"), sheet("page.png", "{{3,3},{2,2}}"));
        testfiles::writeFile(graphics("broken.plist"), sheet("page.png").substr(0, 120));
        testfiles::writeFile(graphics("noname.plist"), "<plist><dict/></plist>");
    }

    // Every sheet loaded, with or without prefetching it first: the frames, the misses and the messages.
    struct Outcome {
        std::map<std::string, uint8_t> frames; // the first pixel of each frame's page, by sheet
        std::vector<std::string> missing;
        size_t misses = 0;
        std::string messages;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Load(bool prefetch) {
        const char* sheets[] = {"good.plist",   "nopage.plist", "cutpage.plist", "outside.plist",
                                "broken.plist", "noname.plist", "missing.plist"};
        if (prefetch)
            for (const char* name : sheets)
                ImagePrefetch::instance().sheet(name);
        Outcome out;
        ::testing::internal::CaptureStderr();
        for (const char* name : sheets) {
            const size_t before = SpriteFrameCache::instance().size();
            SpriteFrameCache::instance().addSpriteFramesWithFile(name);
            if (SpriteFrameCache::instance().size() > before)
                out.frames[name] =
                    SpriteFrameCache::instance().spriteFrameByName("a.png")->getTexture()->getPixels()[0];
        }
        out.messages = ::testing::internal::GetCapturedStderr();
        out.missing = AssetLog::missing();
        out.misses = AssetLog::missCount();
        EXPECT_EQ(ImagePrefetch::instance().pending(), 0u) << "every prefetched sheet taken";
        engine::purgeCaches();
        AssetLog::reset();
        return out;
    }
};

TEST_F(ImagePrefetchTest, APrefetchedSheetLoadsAsTheFileOnTheSpot) {
    const Outcome onTheSpot = Load(false);
    EXPECT_EQ(onTheSpot.frames, (std::map<std::string, uint8_t>{{"good.plist", 0x11}}));
    EXPECT_EQ(onTheSpot.missing.size(), 5u)
        << onTheSpot.messages; // no page, cut page, broken, no name, missing
    EXPECT_NE(onTheSpot.messages.find("PNG: "), std::string::npos) << onTheSpot.messages;
    EXPECT_EQ(Load(true), onTheSpot);
}

TEST_F(ImagePrefetchTest, APrefetchedImageIsTakenOnceByTheTextureCache) {
    ImagePrefetch::instance().image("page.png");
    ImagePrefetch::instance().image(graphics("page.png")); // the same file: started once
    ImagePrefetch::instance().image("cut.png");
    EXPECT_EQ(ImagePrefetch::instance().pending(), 2u);
    engine::Texture2D* page = TextureCache::instance().addImage("page.png");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPixelsWide(), 4);
    EXPECT_EQ(page->getPixels()[3], 0x44);
    EXPECT_EQ(ImagePrefetch::instance().pending(), 1u);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(TextureCache::instance().addImage("cut.png"), nullptr);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(graphics("cut.png") + ": PNG: "), std::string::npos) << messages;
    EXPECT_EQ(AssetLog::missing(), std::vector<std::string>{"cut.png"});
    EXPECT_EQ(ImagePrefetch::instance().pending(), 0u);
}

TEST_F(ImagePrefetchTest, WhatNobodyTookIsDroppedAtThePurge) {
    ImagePrefetch::instance().sheet("good.plist");
    ImagePrefetch::instance().image("page.png");
    engine::purgeCaches();
    EXPECT_EQ(ImagePrefetch::instance().pending(), 0u);
    SpriteFrameCache::instance().addSpriteFramesWithFile("good.plist"); // then loaded on the spot
    EXPECT_EQ(SpriteFrameCache::instance().size(), 1u);
    EXPECT_TRUE(AssetLog::missing().empty());
}

// A name resolves when it is prefetched and again when it is used: a file other than the one decoded is
// loaded on the spot, and the decoded one waits for the purge.
TEST_F(ImagePrefetchTest, ThePrefetchOfAnotherFileIsNotUsed) {
    ImagePrefetch::instance().image("page.png");
    testsupport::TempFolder other;
    testfiles::writeSolidPng(other.file("desktop/graphics/page.png"), 2, 2, 0x55667788);
    engine::FileUtils::instance().setResourceRoot(other.path());
    engine::Texture2D* page = TextureCache::instance().addImage("page.png");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPixelsWide(), 2);
    EXPECT_EQ(page->getPixels()[0], 0x55);
    EXPECT_EQ(ImagePrefetch::instance().pending(), 1u);
}

// A child forked while a worker ran could find the allocator locked for ever (D-Bus forks so, in SDL's
// start): the fork waits until the workers are done.
TEST_F(ImagePrefetchTest, AForkWaitsForTheWorkers) {
    testfiles::writePng(graphics("noise.png"), 1024, 1024,
                        [](int x, int y) { return uint32_t((x * 7919 + y * 104729) * 2654435761u) | 0xff; });
    ImagePrefetch::instance().image("noise.png");
    const pid_t child = fork();
    if (child == 0) _exit(ImagePrefetch::workersRunning() == 0 ? 0 : 1);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a worker ran across the fork";
    EXPECT_NE(TextureCache::instance().addImage("noise.png"), nullptr);
    EXPECT_EQ(ImagePrefetch::workersRunning(), 0);
}

} // namespace
