// Textures and loose images: PVR v3 RGBA8888 headers, opaque full-screen pictures, and the stage
// select pictures showing the right stages open.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// The first four header bytes, 'P', 'V', 'R' and 3, read as one little-endian number.
constexpr uint32_t kPvrV3 = 0x03525650;
// PVR v3 spells a pixel format out: the low four bytes are the channel letters r, g, b, a, and the
// high four give 8 bits to each channel.
constexpr uint64_t kRgba8888 = 0x0808080861626772ull;

// A failed ASSERT_TRUE leaves only this helper, so the calling test carries on with its own
// checks.
void expectRgba8888(const fs::path& file) {
    SCOPED_TRACE(file.filename().string());
    const PvrHeader h = readPvrHeader(file);
    ASSERT_TRUE(h.ok) << "missing or too short";
    EXPECT_EQ(h.version, kPvrV3);
    EXPECT_EQ(h.flags, 0u);
    EXPECT_EQ(h.format, kRgba8888);
    EXPECT_EQ(h.colourSpace, 0u);
    EXPECT_EQ(h.channelType, 0u);
    EXPECT_EQ(h.depth, 1u);
    EXPECT_EQ(h.surfaces, 1u);
    EXPECT_EQ(h.faces, 1u);
    EXPECT_EQ(h.mipmaps, 1u);
    EXPECT_EQ(h.metadata, 0u);
    // The fixed header takes 52 bytes and each pixel four, with no metadata between: 1792 x 768
    // gives 52 + 5505024 = 5505076. The cast makes the product use the widest unsigned type.
    EXPECT_EQ(h.fileSize, 52u + uintmax_t(h.width) * h.height * 4);
}

// Full-screen pictures: as wide as a 21:9 screen, 768 high, no transparent pixel anywhere.
class ScreenPictureTest : public testing::TestWithParam<const char*> {};

TEST_P(ScreenPictureTest, IsAnOpaque1792x768Rgba8888Texture) {
    const fs::path file = graphicsDir() / GetParam();
    expectRgba8888(file);
    const PvrHeader h = readPvrHeader(file);
    EXPECT_EQ(h.width, 1792u);
    EXPECT_EQ(h.height, 768u);
    const std::vector<uint8_t> px = readPvrPixels(file);
    // Without this check an empty read would count no transparent pixels and pass.
    ASSERT_EQ(px.size(), size_t(h.width) * h.height * 4);
    size_t transparent = 0;
    // Alpha is the fourth byte of each RGBA pixel, hence the start at 3 and the step of 4.
    for (size_t i = 3; i < px.size(); i += 4)
        transparent += px[i] != 255;
    EXPECT_EQ(transparent, 0u);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScreenPictureTest,
                         testing::Values("loading.pvr", "playscreen1.pvr", "playscreen2.pvr",
                                         "playscreen3.pvr", "ui_main.pvr", "ui_selectstage1.pvr",
                                         "ui_selectstage2.pvr", "ui_selectstage3.pvr"));

TEST(Banners, NineBannersOfOneSizeThatFitTheScreen) {
    std::vector<fs::path> banners;
    for (const auto& e : fs::directory_iterator(graphicsDir())) {
        const std::string name = e.path().filename().string();
        // rfind from position 0 can match only at the start, which makes it a prefix test.
        if (name.rfind("ad_", 0) == 0 && e.path().extension() == ".pvr") banners.push_back(e.path());
    }
    // Fatal, because front() below needs at least one banner. Directory order is unspecified, so
    // the first is an arbitrary yardstick, which is enough to prove that the sizes agree.
    ASSERT_EQ(banners.size(), 9u);
    const PvrHeader first = readPvrHeader(banners.front());
    for (const fs::path& b : banners) {
        expectRgba8888(b);
        const PvrHeader h = readPvrHeader(b);
        EXPECT_EQ(h.width, first.width) << b.filename();
        EXPECT_EQ(h.height, first.height) << b.filename();
    }
    // Shown at 0.8, centred 60 below the middle of a 4:3 screen (1024 x 768): it must stay on it.
    EXPECT_LE(first.width * 0.8, 1024.0);
    // Half the drawn height plus the shift of 60 must fit into half the screen, so a banner may be
    // at most 810 high: 810 * 0.8 / 2 + 60 = 384.
    EXPECT_LE(first.height * 0.8 / 2 + 60, 384.0);
}

TEST(LooseImages, EmptyTextureIsPlainWhite) {
    const Png png(graphicsDir() / "empty_texture.png");
    ASSERT_NE(png.surface, nullptr);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            ASSERT_EQ(png.pixel(x, y), 0xffffffffu) << x << "," << y;
}

TEST(LooseImages, CloseButtonAndStoreBadgeAreDrawn) {
    for (const char* name : {"ad_close.png", "samsungapps.png"}) {
        const Png png(graphicsDir() / name);
        ASSERT_NE(png.surface, nullptr) << name;
        EXPECT_GT(png.pixel(png.width() / 2, png.height() / 2) >> 24, 0u)
            << name << " is empty in the middle";
    }
}

// Share of grey pixels in the upper left of a stage's touch area (clear of its name sign, padlock
// and label plate): a locked stage is shown greyed, an open one in colour.
double greyShare(const fs::path& file, double a, double w, double b, double h) {
    const PvrHeader hd = readPvrHeader(file);
    const std::vector<uint8_t> px = readPvrPixels(file);
    // The strip starts 30 inside the left edge a and ends 90 short of the middle. The first stage
    // (a 25, w 475) gives x0 = 439 and x1 = 384 + 262 - 90 = 556.
    const int x0 = 384 + int(a) + 30, x1 = 384 + int(a + w / 2) - 90; // the 4:3 band starts at x 384
    // b counts up from the bottom while rows count down, so the area's top row is 768 - (b + h).
    // The first stage gives 768 - 670 + 60 = 158, and its strip ends before row 238.
    const int y0 = 768 - int(b + h) + 60, y1 = y0 + 80;
    int grey = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &px[(size_t(y) * hd.width + size_t(x)) * 4];
            // A pixel is grey when its largest and smallest colour channels differ by at most 3:
            // (120, 121, 123) counts, (120, 121, 124) does not.
            grey += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) <= 3;
            ++n;
        }
    // The strip must not be empty, or this divides zero by zero. The three stage areas give strips
    // 117, 110 and 105 pixels wide.
    return double(grey) / n;
}

TEST(StageSelect, PictureKShowsStagesOneToKOpenAndTheOthersLocked) {
    struct Area {
        double a, w, b, h;
    };
    const Area stages[3] = {{25, 475, 315, 355}, {530, 460, 400, 340}, {555, 450, 20, 345}};
    for (int k = 1; k <= 3; ++k) {
        const fs::path file = graphicsDir() / ("ui_selectstage" + std::to_string(k) + ".pvr");
        for (int s = 0; s < 3; ++s) {
            const double g = greyShare(file, stages[s].a, stages[s].w, stages[s].b, stages[s].h);
            // For k = 2, the stages with s = 0 and 1 must be in colour and s = 2 grey. A share
            // between 0.5 and 0.95 passes as neither.
            if (s < k)
                EXPECT_LT(g, 0.5) << "stage " << s + 1 << " should be open in picture " << k;
            else
                EXPECT_GT(g, 0.95) << "stage " << s + 1 << " should be greyed in picture " << k;
        }
    }
}

} // namespace
