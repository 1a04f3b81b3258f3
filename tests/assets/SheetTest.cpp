// The four sprite sheets at each scale: plists the engine can read and geometry that holds together.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <set>

using namespace assettest;

namespace {

constexpr int kGutter = 2;

// A sheet's name and the scale it is drawn at.
class SheetTest : public testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    void SetUp() override {
        plist = readPlist(dir() / (name() + ".plist"));
        ASSERT_TRUE(plist.ok) << name() << ".plist is missing or malformed";
    }
    const std::string& name() const { return std::get<0>(GetParam()); }
    int scale() const { return std::get<1>(GetParam()); }
    std::filesystem::path dir() const { return graphicsDir(scale()); }
    Plist plist;
};

// The region a frame occupies in the page: a rotated frame is stored turned, h wide and w high.
struct Region {
    int x, y, w, h;
};
Region regionOf(const PlistFrame& f) {
    return {f.x, f.y, f.rotated ? f.h : f.w, f.rotated ? f.w : f.h};
}

TEST_P(SheetTest, MetadataNamesItsPageAndTheSizeMatches) {
    EXPECT_EQ(plist.format, 2);
    EXPECT_EQ(plist.texture, name() + ".png");
    const Png page(dir() / plist.texture);
    ASSERT_NE(page.surface, nullptr) << "cannot read " << plist.texture;
    EXPECT_EQ(page.width(), plist.width);
    EXPECT_EQ(page.height(), plist.height);
    EXPECT_LE(plist.width, 4096);
    EXPECT_LE(plist.height, 4096);
}

TEST_P(SheetTest, FrameRectanglesAreConsistent) {
    for (const PlistFrame& f : plist.frames) {
        SCOPED_TRACE(f.name);
        const Region r = regionOf(f);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, plist.width);
        EXPECT_LE(r.y + r.h, plist.height);
        EXPECT_GT(f.w, 0);
        EXPECT_GT(f.h, 0);
        // The trimmed box is the displayed frame size and lies inside the untrimmed source.
        EXPECT_EQ(f.sw, f.w);
        EXPECT_EQ(f.sh, f.h);
        EXPECT_GE(f.sx, 0);
        EXPECT_GE(f.sy, 0);
        EXPECT_LE(f.sx + f.sw, f.sourceW);
        EXPECT_LE(f.sy + f.sh, f.sourceH);
        // Offset: centre of the trimmed box minus centre of the source, y up.
        EXPECT_DOUBLE_EQ(f.offsetX, f.sx + f.sw / 2.0 - f.sourceW / 2.0);
        EXPECT_DOUBLE_EQ(f.offsetY, f.sourceH / 2.0 - (f.sy + f.sh / 2.0));
    }
}

TEST_P(SheetTest, FramesKeepAGutterBetweenThem) {
    for (size_t i = 0; i < plist.frames.size(); ++i) {
        const Region a = regionOf(plist.frames[i]);
        for (size_t j = i + 1; j < plist.frames.size(); ++j) {
            const Region b = regionOf(plist.frames[j]);
            const int gutter = kGutter * scale();
            const bool apart = a.x + a.w + gutter <= b.x || b.x + b.w + gutter <= a.x ||
                               a.y + a.h + gutter <= b.y || b.y + b.h + gutter <= a.y;
            EXPECT_TRUE(apart) << plist.frames[i].name << " and " << plist.frames[j].name
                               << " touch or overlap";
        }
    }
}

// Trimming keeps every drawn pixel: each frame's region holds some, and the gutter round it none.
TEST_P(SheetTest, RegionsHoldThePixelsAndTheGutterIsClear) {
    const Png page(dir() / plist.texture);
    ASSERT_NE(page.surface, nullptr);
    std::vector<bool> owned(size_t(plist.width) * size_t(plist.height), false);
    for (const PlistFrame& f : plist.frames) {
        const Region r = regionOf(f);
        bool any = false;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                owned[size_t(y) * size_t(plist.width) + size_t(x)] = true;
                any = any || (page.pixel(x, y) >> 24) != 0;
            }
        EXPECT_TRUE(any || (f.w == scale() && f.h == scale())) << f.name << " is empty in the page";
    }
    int stray = 0;
    for (int y = 0; y < plist.height; ++y)
        for (int x = 0; x < plist.width; ++x)
            if (!owned[size_t(y) * size_t(plist.width) + size_t(x)] && (page.pixel(x, y) >> 24) != 0) ++stray;
    EXPECT_EQ(stray, 0) << "pixels outside every frame region";
}

INSTANTIATE_TEST_SUITE_P(AllSheets, SheetTest,
                         testing::Combine(testing::ValuesIn(sheetNames()), testing::ValuesIn(kScales)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "At" + std::to_string(std::get<1>(info.param));
                         });

TEST(Sheets, FrameNamesAreUniqueAcrossSheets) {
    std::set<std::string> seen;
    for (const std::string& sheet : sheetNames()) {
        const Plist p = readPlist(graphicsDir() / (sheet + ".plist"));
        ASSERT_TRUE(p.ok) << sheet;
        for (const PlistFrame& f : p.frames)
            EXPECT_TRUE(seen.insert(f.name).second) << f.name << " appears twice (again in " << sheet << ")";
    }
}

// A frame stored turned cannot be drawn as a rectangle copy: SDL's software renderer would rasterise it as
// triangles, at several times the cost. (The engine still draws turned frames of other sheets: its tests.)
TEST(Sheets, EveryFrameIsStoredUpright) {
    for (const std::string& sheet : sheetNames())
        for (const PlistFrame& f : readPlist(graphicsDir() / (sheet + ".plist")).frames)
            EXPECT_FALSE(f.rotated) << sheet << ": " << f.name;
}

} // namespace
