#include "engine/resources/FileUtils.h"

#include "ResourceTestFiles.h"

#include <gtest/gtest.h>

using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = FileUtils::instance().getSearchPaths();
        savedRoot = FileUtils::instance().getResourceRoot();
        for (const char* f : {"desktop/graphics/both.png", "desktop/sounds/both.png", "desktop/sounds/s.wav",
                              "both.png", "rootonly.fnt", "desktop/graphics/sub/deep.png"})
            testfiles::writeFile(dir.file(f), "x");
        FileUtils::instance().setResourceRoot(dir.path().string() + "/");
        FileUtils::instance().setSearchPaths({"desktop/graphics", "desktop/sounds"});
    }
    void TearDown() override {
        FileUtils::instance().setSearchPaths(saved);
        FileUtils::instance().setResourceRoot(savedRoot);
    }
    testsupport::TempFolder dir;
    std::vector<std::string> saved;
    std::string savedRoot;
};

TEST_F(FileUtilsTest, SearchPathsInOrderThenRootThenTheNameItself) {
    const std::string root = dir.path();
    const struct {
        std::string name, expected;
    } cases[] = {
        {"both.png",
         root + "/desktop/graphics/both.png"}, // first search path wins over later ones and the root
        {"s.wav", root + "/desktop/sounds/s.wav"},
        {"rootonly.fnt", root + "/rootonly.fnt"},
        {"sub/deep.png", root + "/desktop/graphics/sub/deep.png"},
        {"desktop", "desktop"}, // a directory is not a file
        {"nowhere.png", "nowhere.png"},
        {root + "/rootonly.fnt", root + "/rootonly.fnt"}, // absolute names stay
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtils::instance().fullPathForFilename(c.name), c.expected) << c.name;

    // With no search paths, the copy under graphics is passed over and the one directly in the
    // root is found.
    FileUtils::instance().setSearchPaths({}); // Android: the root only
    EXPECT_EQ(FileUtils::instance().fullPathForFilename("both.png"), root + "/both.png");
}

// The shipped tree holds the game's "NAME.pvr" and "NAME.wav" as PNG and OGG: found under those names,
// the game's own name first where both are there, and a miss keeps the game's name (the asset log shows it).
TEST_F(FileUtilsTest, FindsTheShippedNameOfATextureOrSound) {
    for (const char* f :
         {"desktop/graphics/pic.png", "desktop/graphics/kept.pvr", "desktop/graphics/kept.png",
          "desktop/sounds/tune.ogg", "desktop/sounds/tune.ogg.ogg", "atroot.png"})
        testfiles::writeFile(dir.file(f), "x");
    const std::string root = dir.path();
    const struct {
        std::string name, expected;
    } cases[] = {
        {"pic.pvr", root + "/desktop/graphics/pic.png"},
        {"kept.pvr", root + "/desktop/graphics/kept.pvr"},
        {"tune.wav", root + "/desktop/sounds/tune.ogg"},
        {"atroot.pvr", root + "/atroot.png"},
        {"pic.png", root + "/desktop/graphics/pic.png"},
        {"tune.ogg", root + "/desktop/sounds/tune.ogg"}, // only .pvr and .wav have another name
        {"gone.wav", "gone.wav"},
        {"pic.pvrx", "pic.pvrx"},
        {".wav", ".wav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtils::instance().fullPathForFilename(c.name), c.expected) << c.name;
    EXPECT_EQ(FileUtils::shippedName("desktop/music/music_menu.wav"), "desktop/music/music_menu.ogg");
    EXPECT_EQ(FileUtils::shippedName("font.fnt"), "font.fnt");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndFailsOnMissingOnes) {
    testfiles::writeFile(dir.file("bin"), std::string("a\0b\xff", 4));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FileUtils::instance().readFile(dir.file("bin"), bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 0, 'b', 0xff}));
    EXPECT_FALSE(FileUtils::instance().readFile(dir.file("none"), bytes));
    EXPECT_FALSE(FileUtils::instance().readFile(dir.file("desktop"), bytes));
    EXPECT_TRUE(bytes.empty());
}

} // namespace
