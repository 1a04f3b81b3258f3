// The bitmap font: a well-formed BMFont text file with its page, every printable ASCII glyph white
// on a dark outline, and sizes that fit the places where the game writes text.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <map>

using namespace assettest;

namespace {

class FontTest : public testing::Test {
protected:
    void SetUp() override {
        for (const FntLine& l : readFnt(graphicsDir() / "font.fnt")) {
            if (l.tag == "char")
                chars[l.num("id")] = l;
            else if (l.tag == "kerning")
                kernings[{l.num("first"), l.num("second")}] = l.num("amount");
            else
                byTag[l.tag] = l;
        }
        ASSERT_TRUE(byTag.count("common")) << "font.fnt is missing or has no common line";
    }
    // Width of one line as a label lays it out at scale 1: advances plus kerning.
    int width(const std::string& text) const {
        int w = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            w += chars.at(text[i]).num("xadvance");
            if (i + 1 < text.size()) {
                const auto k = kernings.find({text[i], text[i + 1]});
                w += k == kernings.end() ? 0 : k->second;
            }
        }
        return w;
    }
    std::map<std::string, FntLine> byTag;
    std::map<int, FntLine> chars;
    std::map<std::pair<int, int>, int> kernings;
};

TEST_F(FontTest, HeaderPageAndEveryPrintableCharacter) {
    const FntLine& common = byTag["common"];
    EXPECT_EQ(common.num("pages"), 1);
    EXPECT_GT(common.num("base"), 0);
    EXPECT_LE(common.num("base"), common.num("lineHeight"));
    ASSERT_TRUE(byTag.count("page"));
    EXPECT_EQ(byTag["page"].num("id"), 0);
    EXPECT_EQ(byTag["page"].values["file"], "font.png");
    ASSERT_TRUE(byTag.count("chars"));
    EXPECT_EQ(byTag["chars"].num("count"), int(chars.size()));

    const Png page(graphicsDir() / "font.png");
    ASSERT_NE(page.surface, nullptr);
    EXPECT_EQ(page.width(), common.num("scaleW"));
    EXPECT_EQ(page.height(), common.num("scaleH"));
    for (int c = 32; c <= 126; ++c) {
        SCOPED_TRACE(std::string("char ") + char(c));
        ASSERT_TRUE(chars.count(c));
        const FntLine& g = chars[c];
        EXPECT_GT(g.num("xadvance"), 0);
        EXPECT_EQ(g.num("page"), 0);
        EXPECT_LE(g.num("x") + g.num("width"), page.width());
        EXPECT_LE(g.num("y") + g.num("height"), page.height());
        EXPECT_LE(g.num("yoffset") + g.num("height"), common.num("lineHeight") + 2);
    }
}

// Tints multiply: the glyph body must be pure white and its edge dark.
TEST_F(FontTest, GlyphsAreWhiteWithADarkOutline) {
    const Png page(graphicsDir() / "font.png");
    ASSERT_NE(page.surface, nullptr);
    for (int c : {'H', 'O', '0', 'W', '%'}) {
        const FntLine& g = chars[c];
        int white = 0, dark = 0;
        for (int y = g.num("y"); y < g.num("y") + g.num("height"); ++y)
            for (int x = g.num("x"); x < g.num("x") + g.num("width"); ++x) {
                const uint32_t p = page.pixel(x, y);
                white += p == 0xffffffffu;
                dark += (p >> 24) == 0xff && ((p >> 16) & 0xff) < 0x30;
            }
        EXPECT_GT(white, 30) << char(c);
        EXPECT_GT(dark, 30) << char(c);
    }
}

// Texts the game writes next to each other or into a fixed width (design units at the given scale).
TEST_F(FontTest, TextsFitWhereTheGameWritesThem) {
    struct Fit {
        const char* text;
        double scale, maxWidth;
        const char* where;
    };
    const Fit fits[] = {
        {"MUSIC No.10", 1.0, 300.0 + width(" "),
         "music title before its \" - UNLOCKED\" tag 300 to the right"},
        {"YES, READY MY SHOTGUN", 1.3, 1024, "continue answer on a 4:3 screen"},
        {"ACHIEVEMENTS", 1.3, 1024, "options entry"},
        {"MAKE 200 HEADSHOT AND 100 LEGSHOT KILLS TO UNLOCK.", 0.6, 2 * 470, "music condition around x 550"},
        {"KILL 250 THROWING", 0.6, 440, "stage unlock label inside its stage area"},
        {"waves survived  :", 0.85, 0.6 * 1024, "statistics name left of 0.6 W"},
        {"BEST:1234567", 0.6, 280, "best score on the score plate"},
    };
    for (const Fit& f : fits)
        EXPECT_LE(width(f.text) * f.scale, f.maxWidth) << f.text << ": " << f.where;
    // Rows 40 units apart at scale 0.6 and 55 apart at 0.85 must not overlap.
    const int line = byTag["common"].num("lineHeight");
    EXPECT_LE(line * 0.6, 40.0);
    EXPECT_LE(line * 0.85, 55.0);
}

} // namespace
