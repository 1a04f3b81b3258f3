// The art at 2 against the art at 1: the same files and frame names, every number of the sheets and the
// font twice its value at 1 (so the geometry in design units is the same and a page can be swapped for
// the other), and the same drawing: the larger picture, averaged down, is the smaller one.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace assettest;
namespace fs = std::filesystem;

namespace {

std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

TEST(LargerArt, HoldsTheSameFiles) {
    EXPECT_EQ(filesIn(graphicsDir(2)), filesIn(graphicsDir(1)));
}

TEST(LargerArt, SheetsAreTwiceTheSheetsAtOne) {
    for (const std::string& sheet : sheetNames()) {
        const Plist one = readPlist(graphicsDir(1) / (sheet + ".plist"));
        const Plist two = readPlist(graphicsDir(2) / (sheet + ".plist"));
        ASSERT_TRUE(one.ok && two.ok) << sheet;
        EXPECT_EQ(two.width, 2 * one.width) << sheet;
        EXPECT_EQ(two.height, 2 * one.height) << sheet;
        EXPECT_EQ(two.texture, one.texture);
        ASSERT_EQ(two.frames.size(), one.frames.size()) << sheet;
        for (size_t i = 0; i < one.frames.size(); ++i) {
            const PlistFrame &a = one.frames[i], &b = two.frames[i];
            SCOPED_TRACE(sheet + ": " + a.name);
            ASSERT_EQ(b.name, a.name);
            EXPECT_EQ(std::vector<int>({b.x, b.y, b.w, b.h, b.sx, b.sy, b.sw, b.sh, b.sourceW, b.sourceH}),
                      std::vector<int>({2 * a.x, 2 * a.y, 2 * a.w, 2 * a.h, 2 * a.sx, 2 * a.sy, 2 * a.sw,
                                        2 * a.sh, 2 * a.sourceW, 2 * a.sourceH}));
            EXPECT_EQ(b.offsetX, 2 * a.offsetX);
            EXPECT_EQ(b.offsetY, 2 * a.offsetY);
        }
    }
}

TEST(LargerArt, FontIsTwiceTheFontAtOne) {
    const std::vector<FntLine> one = readFnt(graphicsDir(1) / "font.fnt");
    const std::vector<FntLine> two = readFnt(graphicsDir(2) / "font.fnt");
    ASSERT_EQ(two.size(), one.size());
    const std::set<std::string> measures = {"lineHeight", "base",   "scaleW", "scaleH",  "x",
                                            "y",          "width",  "height", "xoffset", "yoffset",
                                            "xadvance",   "amount", "size",   "outline"};
    for (size_t i = 0; i < one.size(); ++i) {
        ASSERT_EQ(two[i].tag, one[i].tag);
        for (const auto& [key, value] : one[i].values) {
            if (key == "file" || key == "face" || key == "charset" || key == "padding" || key == "spacing")
                continue;
            const int factor = measures.count(key) ? 2 : 1;
            EXPECT_EQ(two[i].num(key), factor * one[i].num(key)) << one[i].tag << " " << key << " line " << i;
        }
    }
}

// A picture as straight RGBA bytes, and its size.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

Picture readPicture(const fs::path& file) {
    Picture p;
    if (file.extension() == ".pvr") {
        const PvrHeader h = readPvrHeader(file);
        p = {int(h.width), int(h.height), readPvrPixels(file)};
        return p;
    }
    const Png png(file);
    if (!png.surface) return p;
    p.width = png.width(), p.height = png.height();
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint32_t v = png.pixel(x, y); // premultiplied: compared as it is, for both scales alike
            p.rgba.insert(p.rgba.end(), {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)});
        }
    return p;
}

// Mean absolute difference per channel (0..255) between the smaller picture and the larger one averaged
// over 2 x 2 blocks.
double differenceFromHalf(const Picture& one, const Picture& two) {
    double sum = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x)
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int dx, int dy) {
                    return two
                        .rgba[(size_t(2 * y + dy) * size_t(two.width) + size_t(2 * x + dx)) * 4 + size_t(c)];
                };
                const double half = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4.0;
                sum +=
                    std::fabs(half - one.rgba[(size_t(y) * size_t(one.width) + size_t(x)) * 4 + size_t(c)]);
            }
    return sum / (double(one.width) * one.height * 4);
}

TEST(LargerArt, EveryPictureIsTheSameDrawingAtTwiceTheSize) {
    for (const std::string& name : filesIn(graphicsDir(1))) {
        if (fs::path(name).extension() != ".png" && fs::path(name).extension() != ".pvr") continue;
        SCOPED_TRACE(name);
        const Picture one = readPicture(graphicsDir(1) / name), two = readPicture(graphicsDir(2) / name);
        ASSERT_FALSE(one.rgba.empty() || two.rgba.empty());
        ASSERT_EQ(two.width, 2 * one.width);
        ASSERT_EQ(two.height, 2 * one.height);
        // Edges and fine detail differ a little; a picture drawn at the wrong size or place differs a lot.
        EXPECT_LT(differenceFromHalf(one, two), 4.0);
    }
}

} // namespace
