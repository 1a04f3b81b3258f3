// Every name the game asks for exists in the generated tree.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <set>

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// The other tests loop over these lists and would pass on empty ones, so the sizes are pinned
// here.
TEST(AssetNames, TheListIsComplete) {
    const NameList names = readNameList();
    EXPECT_EQ(names.frames.size(), 481u);
    EXPECT_EQ(names.sheets.size(), 4u);
    EXPECT_FALSE(names.files.empty());
}

TEST(AssetNames, EveryFrameIsInASheet) {
    std::set<std::string> frames;
    // Names from all sheets share one set, so it does not matter which sheet holds a frame. A
    // plist that breaks off gives only its earlier frames, and its later names are then reported
    // missing.
    for (const std::string& sheet : sheetNames())
        for (const PlistFrame& f : readPlist(graphicsDir() / (sheet + ".plist")).frames)
            frames.insert(f.name);
    for (const std::string& name : readNameList().frames)
        EXPECT_TRUE(frames.count(name)) << name << " is in no sheet";
}

TEST(AssetNames, EverySheetAndGraphicsFileExists) {
    const NameList names = readNameList();
    // These names carry their extension, unlike those of sheetNames().
    for (const std::string& sheet : names.sheets)
        EXPECT_TRUE(fs::exists(graphicsDir() / sheet)) << sheet;
    for (const std::string& file : names.files)
        EXPECT_TRUE(fs::exists(graphicsDir() / file)) << file;
}

TEST(AssetNames, EverySoundAndTrackExists) {
    const NameList names = readNameList();
    // Only the sum is fixed; a name under the wrong heading fails below, where its file is sought
    // in the other folder.
    EXPECT_EQ(names.sounds.size() + names.music.size(), 48u);
    for (const std::string& s : names.sounds)
        EXPECT_TRUE(fs::exists(soundsDir() / (s + ".wav"))) << s;
    for (const std::string& m : names.music)
        EXPECT_TRUE(fs::exists(musicDir() / (m + ".wav"))) << m;
}

} // namespace
