#include "engine/resources/ResourceCaches.h"
#include "engine/core/Ref.h"
#include "engine/resources/BMFont.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {

// A sheet and the font of the generated tree, as the game's start-up loads them.
class ResourceCachesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
        engine::FileUtils::instance().setSearchPaths({"desktop/graphics"});
    }
    void TearDown() override {
        engine::purgeCaches();
        engine::FileUtils::instance().setResourceRoot("");
        engine::FileUtils::instance().setSearchPaths({});
    }
    static const engine::BMFont* load() {
        SpriteFrameCache::instance().addSpriteFramesWithFile("explosions.plist");
        return engine::BMFont::load("font.fnt");
    }
};

TEST_F(ResourceCachesTest, PurgeLetsGoOfEveryFrameFontAndTexture) {
    const engine::BMFont* font = load();
    ASSERT_NE(font, nullptr);
    engine::SpriteFrame* frame = SpriteFrameCache::instance().findSpriteFrame("grenade_explosion01.png");
    ASSERT_NE(frame, nullptr);
    engine::Texture2D* sheetPage = frame->getTexture();
    engine::Texture2D* fontPage = font->page;
    for (engine::Ref* held : {static_cast<engine::Ref*>(frame), static_cast<engine::Ref*>(sheetPage),
                              static_cast<engine::Ref*>(fontPage)})
        held->retain();

    engine::purgeCaches();
    EXPECT_EQ(SpriteFrameCache::instance().size(), 0u);
    EXPECT_EQ(TextureCache::instance().textureForKey("explosions.png"), nullptr);
    EXPECT_EQ(TextureCache::instance().textureForKey("font.png"), nullptr);
    EXPECT_EQ(frame->getReferenceCount(), 1u);     // ours alone
    EXPECT_EQ(sheetPage->getReferenceCount(), 2u); // ours and the frame's
    EXPECT_EQ(fontPage->getReferenceCount(), 1u);  // the font is gone
    frame->release();
    sheetPage->release();
    fontPage->release();

    // Emptied, not just forgotten: the sheet loads again.
    load();
    EXPECT_NE(SpriteFrameCache::instance().findSpriteFrame("grenade_explosion01.png"), nullptr);
}

// Every fixture purges, so only this shows that the caches free what they hold when the program ends:
// under LeakSanitizer a leak at exit turns the exit code non-zero.
TEST_F(ResourceCachesTest, WhatStaysCachedIsFreedAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            load();
            engine::AutoreleasePool::instance().clear(); // as the end of a frame does
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
