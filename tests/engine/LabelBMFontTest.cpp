/*
 * Checks how a bitmap font label breaks, aligns and draws its text, using a generated font whose
 * round numbers let every expected position be worked out by hand. The fixture writes the font and
 * its page into the graphics directory before each test; labels then load them by name, and the
 * tests look at the lines, the content size and the quads put into a draw list. The later tests
 * feed damaged fonts and compare the messages on stderr and the log of missing assets.
 */
#include "engine/scene/LabelBMFont.h"
#include "engine/render/DrawList.h"
#include "engine/resources/BMFont.h"
#include "engine/resources/Texture2D.h"

#include "ResourceCacheTest.h"

using engine::LabelBMFont;
using engine::Size;
using engine::TextAlignment;
using engine::Vec2;

namespace {

// Every letter 8×12 at xoffset 1, yoffset 2, advancing 10; a space advances 10 and draws nothing;
// "A" then "V" kern by −3. Line height 16. The page is 64×72.
std::string fontText() {
    std::string s = "info face=\"Test Sans\" size=16 bold=1\n"
                    "common lineHeight=16 base=13 scaleW=64 scaleH=72 pages=1 packed=0\n"
                    "page id=0 file=\"font.png\"\nchars count=53\n"
                    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n";
    // Seven glyphs to a row, 9 apart across and 8 down. The last one, number 51, lies at (18, 56),
    // and no glyph reaches beyond x = 62 or y = 68, so the whole alphabet is inside the 64×72
    // page. Rows overlap, since glyphs are 12 high; the tests look at coordinates, not at pixels.
    int i = 0;
    for (const char* range : {"AZ", "az"})
        for (char c = range[0]; c <= range[1]; ++c, ++i)
            s += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(i % 7 * 9) +
                 " y=" + std::to_string(i / 7 * 8) +
                 " width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0\n";
    return s + "kernings count=1\nkerning first=65 second=86 amount=-3\n";
}

class LabelBMFontTest : public testfiles::ResourceCacheTest {
protected:
    void SetUp() override {
        ResourceCacheTest::SetUp();
        testfiles::writeFile(graphics("font.fnt"), fontText());
        testfiles::writeSolidPng(graphics("font.png"), 64, 72);
    }
};

TEST_F(LabelBMFontTest, WrapsWordsAtTheLineWidthAndBreaksLongWords) {
    // Width 0 means no wrapping, so only newlines break. With 10 per character "hello world" takes
    // 110: it fits at 110 and breaks at 109, and the space at the break belongs to neither line. A
    // word longer than the width is cut where it fills up, three letters at 30. An empty text has
    // no lines at all, but an empty line between two newlines counts.
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"hello world foo", 0, {"hello world foo"}},
        {"hello world foo", 110, {"hello world", "foo"}}, // exactly 110 fits
        {"hello world foo", 109, {"hello", "world foo"}},
        {"hello world foo", 60, {"hello", "world", "foo"}},
        {"abcdefgh ij", 30, {"abc", "def", "gh", "ij"}},
        {"one\ntwo three", 0, {"one", "two three"}},
        {"one\n\ntwo three", 60, {"one", "", "two", "three"}},
        {"a  b", 0, {"a  b"}},
        {"", 50, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.width));
        LabelBMFont* label = LabelBMFont::create(c.text, "font.fnt", c.width, TextAlignment::Left);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getLines(), c.lines);
        // The label is as wide as its widest line, not as the width it was wrapped to, and 16 high
        // for each line.
        float widest = 0;
        for (const std::string& l : c.lines)
            widest = std::max(widest, 10.0f * float(l.size()));
        EXPECT_EQ(label->getContentSize(), Size(widest, 16.0f * float(c.lines.size())));
    }
    EXPECT_TRUE(engine::AssetLog::missing().empty());
}

TEST_F(LabelBMFontTest, AlignsLinesWithinTheWidestAndPlacesGlyphsFromTheTop) {
    // Lower-left corner of each drawn glyph, line by line: "ab" over "abcd".
    const struct {
        TextAlignment alignment;
        float firstLineX;
    } cases[] = {{TextAlignment::Left, 1}, {TextAlignment::Center, 11}, {TextAlignment::Right, 21}};
    // "ab" is 20 wide and "abcd" 40, which leaves 20 to share out: the first line moves by 0, 10
    // or 20, plus the glyph's xoffset of 1.
    for (const auto& c : cases) {
        LabelBMFont* label = LabelBMFont::create("ab\nabcd", "font.fnt", 0, c.alignment);
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(label->getContentSize(), Size(40, 32));
        engine::DrawList list;
        label->draw(list);
        ASSERT_EQ(list.quadCount(), 6u);
        const auto& v = list.getVertices();
        // A quad has four vertices beginning with the lower-left one, so 0, 4 and 8 are the first
        // three glyphs. y grows upwards while yoffset counts down from the top of the line: 32 − 2
        // − 12 = 18, and one line lower 16 − 2 − 12 = 2.
        EXPECT_EQ(v[0].position, Vec2(c.firstLineX, 32 - 2 - 12));
        EXPECT_EQ(v[4].position, Vec2(c.firstLineX + 10, 18));
        EXPECT_EQ(v[8].position, Vec2(1, 16 - 2 - 12)); // the widest line starts at the left in every case
    }
}

TEST_F(LabelBMFontTest, KernsSkipsMissingGlyphsAndDrawsInItsColour) {
    LabelBMFont* label = LabelBMFont::create("AV", "font.fnt");
    // Two advances of 10 less the kerning of 3.
    EXPECT_EQ(label->getContentSize().width, 17);
    // The literal is split because "b" is a hex digit and would be read as part of the \xac
    // escape.
    label->setString("a\xe2\x82\xac"
                     "b"); // the euro sign has no glyph
    EXPECT_EQ(label->getContentSize().width, 20);
    label->setColor({255, 230, 8});
    label->setOpacity(200);

    engine::DrawList list;
    label->draw(list);
    ASSERT_EQ(list.quadCount(), 2u);
    const auto& v = list.getVertices();
    EXPECT_EQ(v[4].position.x, 11); // "b" right after "a"
    EXPECT_EQ(v[0].color, (engine::Color4B{255, 230, 8, 200}));
    // "a" is glyph 26 of the page: (26 % 7 × 9, 26 / 7 × 8) = (45, 24), 8×12; its top-left is v = 24/72.
    EXPECT_FLOAT_EQ(v[3].u, 45 / 64.0f);
    EXPECT_FLOAT_EQ(v[3].v, 24 / 72.0f);
    EXPECT_FLOAT_EQ(v[1].u, 53 / 64.0f);
    EXPECT_FLOAT_EQ(v[1].v, 36 / 72.0f);

    // A fully transparent label adds no quads instead of invisible ones.
    label->setOpacity(0);
    engine::DrawList none;
    label->draw(none);
    EXPECT_EQ(none.quadCount(), 0u);
}

TEST_F(LabelBMFontTest, MissingOrMalformedFontsLeaveAnEmptyLabel) {
    // The first font names no page; the second is sound up to its last line, where a number cannot
    // be read. Either way the whole font is refused, yet create still returns a label that can be
    // measured and drawn.
    testfiles::writeFile(graphics("nopage.fnt"), "common lineHeight=16 base=13\n");
    testfiles::writeFile(graphics("badchar.fnt"), fontText() + "char id=90 x=oops\n");
    ::testing::internal::CaptureStderr();
    for (const char* name : {"missing.fnt", "nopage.fnt", "badchar.fnt"}) {
        LabelBMFont* label = LabelBMFont::create("text", name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->getContentSize(), Size()) << name;
        engine::DrawList list;
        label->draw(list);
        EXPECT_EQ(list.quadCount(), 0u);
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::AssetLog::missing(),
              (std::vector<std::string>{"missing.fnt", "nopage.fnt", "badchar.fnt"}));
}

// An absurd glyph was drawn as it was (a buffer of tens of gigabytes in the renderer). Glyphs with absurd
// numbers or outside the page are left out, in one line for the font, and the rest of it works.
TEST_F(LabelBMFontTest, GlyphsOutsideThePageOrAbsurdAreSkippedInOneLine) {
    // Ids 48 to 53 are the digits 0 to 5. Two of the glyphs only just leave the page: 60 + 8 = 68
    // is more than 64, and 61 + 12 = 73 is more than 72. The last id is beyond the Unicode range.
    const char* bad[] = {
        "char id=48 x=0 y=0 width=2000000000 height=12 xoffset=0 yoffset=0 xadvance=10 page=0",
        "char id=49 x=60 y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=10 page=0",
        "char id=50 x=0 y=-1 width=8 height=12 xoffset=0 yoffset=0 xadvance=10 page=0",
        "char id=51 x=0 y=61 width=8 height=12 xoffset=0 yoffset=0 xadvance=10 page=0",
        "char id=52 x=0 y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=1000000000000 page=0",
        "char id=53 x=0 y=0 width=8 height=12 xoffset=-99999 yoffset=0 xadvance=10 page=0",
        "char id=99999999 x=0 y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=10 page=0",
    };
    // This kerning pair is dropped too, but it does not count among the seven skipped glyphs.
    std::string text = fontText() + "kerning first=65 second=66 amount=-2000000000\n";
    for (const char* line : bad)
        text += std::string(line) + "\n";
    testfiles::writeFile(graphics("bad glyphs.fnt"), text);
    ::testing::internal::CaptureStderr();
    // "6" has no entry in the font, so it is left out like the refused digits. The second label
    // must not bring the message a second time.
    LabelBMFont* label = LabelBMFont::create("AB0123456", "bad glyphs.fnt");
    LabelBMFont::create("more", "bad glyphs.fnt");
    const std::string messages = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(messages,
              graphics("bad glyphs.fnt") + ": 7 glyphs skipped, the first: absurd numbers on line 61\n");
    EXPECT_EQ(label->getContentSize(), Size(20, 16)); // "A" and "B", no kerning, no digit
    engine::DrawList list;
    label->draw(list);
    EXPECT_EQ(list.quadCount(), 2u);
    EXPECT_TRUE(engine::AssetLog::missing().empty());
}

// A malformed font used to be read and reported again for every label made with it.
TEST_F(LabelBMFontTest, AMalformedFontIsReportedOnceWhateverTheLabels) {
    testfiles::writeFile(graphics("badchar.fnt"), fontText() + "char id=90 x=oops\n");
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(LabelBMFont::create("text", "badchar.fnt")->getContentSize(), Size());
    const std::string messages = ::testing::internal::GetCapturedStderr();
    // One message for 28 labels, while the miss count goes up with each label.
    EXPECT_EQ(messages, "missing asset: badchar.fnt (" + graphics("badchar.fnt") +
                            ": malformed font: bad char on line 60)\n");
    EXPECT_EQ(engine::AssetLog::missCount(), 28u);
}

} // namespace
