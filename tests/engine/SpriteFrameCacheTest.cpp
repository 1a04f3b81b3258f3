/*
 * Loads sprite sheets and textures from a temporary resource root and checks what ends up in the
 * caches, in the miss log and on stderr. frameEntry and sheet compose the plist text, writeFile
 * and writeSolidPng put it and its page on disk, and the caches then load it by its short name.
 * Stderr is captured around loads that should complain, because the reasons are printed while the
 * miss log keeps names. The fixture clears the shared caches and the log, so each test starts from
 * nothing.
 */
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"

#include "ResourceCacheTest.h"

using engine::AssetLog;
using engine::Rect;
using engine::Size;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

// An empty argument leaves its key out altogether, which is how the tests get a frame without an
// offset or a size; 'rotated' is written in every case.
std::string frameEntry(const std::string& name, const std::string& frame, const std::string& offset,
                       bool rotated, const std::string& colorRect, const std::string& sourceSize) {
    std::string s = "<key>" + name + "</key><dict>";
    if (!frame.empty()) s += "<key>frame</key><string>" + frame + "</string>";
    if (!offset.empty()) s += "<key>offset</key><string>" + offset + "</string>";
    s += std::string("<key>rotated</key>") + (rotated ? "<true/>" : "<false/>");
    if (!colorRect.empty()) s += "<key>sourceColorRect</key><string>" + colorRect + "</string>";
    if (!sourceSize.empty()) s += "<key>sourceSize</key><string>" + sourceSize + "</string>";
    return s + "</dict>";
}

// The metadata size is {16,16} whatever the page's real size is, so tests with smaller pages also
// show which of the two the loader goes by.
std::string sheet(const std::string& frames, const std::string& page = "page.png", int format = 2) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>size</key><string>{16,16}</string><key>textureFileName</key><string>" + page +
           "</string></dict></dict></plist>\n";
}

using SpriteFrameCacheTest = testfiles::ResourceCacheTest;

TEST_F(SpriteFrameCacheTest, TrimmedAndRotatedFramesKeepRectOffsetAndUntrimmedSize) {
    testfiles::writeSolidPng(graphics("page.png"), 16, 16);
    // The offsets agree with the colour rects. For trimmed.png the rect's centre is (3 + 2.5, 4 +
    // 2) = (5.5, 6) and the 9x8 picture's is (4.5, 4): 1 to the right and 2 down, which is (1, -2)
    // with y up. The rotated entry has spaces between its numbers, and these must be accepted.
    testfiles::writeFile(
        graphics("sheet.plist"),
        sheet(frameEntry("trimmed.png", "{{2,3},{5,4}}", "{1,-2}", false, "{{3,4},{5,4}}", "{9,8}") +
              frameEntry("rotated.png", "{{8, 0}, {3, 6}}", "{0.5,0}", true, "{{1,0},{3,6}}", "{4,6}") +
              frameEntry("bad number.png", "{{1,x},{2,2}}", "{0,0}", false, "{{0,0},{2,2}}", "{2,2}") +
              frameEntry("no offset.png", "{{1,1},{2,2}}", "", false, "{{0,0},{2,2}}", "{2,2}") +
              frameEntry("no size.png", "{{1,1},{2,2}}", "{0,0}", false, "{{0,0},{2,2}}", "") +
              frameEntry("too many.png", "{{1,1},{2,2},{3,3}}", "{0,0}", false, "{{0,0},{2,2}}", "{2,2}") +
              "<key>not a dict.png</key><string>{{0,0},{1,1}}</string>"));
    ::testing::internal::CaptureStderr();
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    const std::string messages = ::testing::internal::GetCapturedStderr();

    SpriteFrameCache& cache = SpriteFrameCache::instance();
    // Seven entries go in and two stay: a bad entry costs only itself, not the sheet.
    EXPECT_EQ(cache.size(), 2u);
    for (const char* skipped :
         {"bad number.png", "no offset.png", "no size.png", "too many.png", "not a dict.png"})
        EXPECT_NE(messages.find(std::string("'") + skipped + "' skipped"), std::string::npos) << messages;

    // A rotated frame keeps its rect size as written, 3x6, although it covers 6x3 on the page; the
    // turn is told by the flag alone.
    const struct {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    } expected[] = {{"trimmed.png", Rect(2, 3, 5, 4), false, Vec2(1, -2), Size(9, 8)},
                    {"rotated.png", Rect(8, 0, 3, 6), true, Vec2(0.5f, 0), Size(4, 6)}};
    for (const auto& e : expected) {
        engine::SpriteFrame* frame = cache.spriteFrameByName(e.name);
        ASSERT_NE(frame, nullptr) << e.name;
        EXPECT_EQ(frame->getRect(), e.rect) << e.name;
        EXPECT_EQ(frame->isRotated(), e.rotated) << e.name;
        EXPECT_EQ(frame->getOffset(), e.offset) << e.name;
        EXPECT_EQ(frame->getOriginalSize(), e.original) << e.name;
        // The sheet names its page without a folder, yet the texture is found under the full path.
        EXPECT_EQ(frame->getTexture(), engine::TextureCache::instance().textureForKey(graphics("page.png")));
    }
    // Skipped frames are reported on stderr but are not misses, since the sheet and its page were
    // both found.
    EXPECT_TRUE(AssetLog::missing().empty());

    // Loaded once: a second add changes nothing; an unknown frame is a recorded miss, findSpriteFrame is not.
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.findSpriteFrame("nope.png"), nullptr);
    EXPECT_TRUE(AssetLog::missing().empty());
    EXPECT_EQ(cache.spriteFrameByName("nope.png"), nullptr);
    // Only the spriteFrameByName lookup left an entry.
    EXPECT_EQ(AssetLog::missing(), std::vector<std::string>{"nope.png"});
}

// A frame reaching outside its page made the renderer read past the page's pixels. Such frames are
// skipped, and the sheet says so in one line.
TEST_F(SpriteFrameCacheTest, FramesOutsideTheirPageAreSkippedInOneLine) {
    // The page is 8 high although the sheet's metadata says 16, so the frames below row 8 are
    // caught only if the real page is measured.
    testfiles::writeSolidPng(graphics("page.png"), 16, 8);
    // Frames that end exactly on the edge stay: corner.png reaches 12 + 4 = 16 and 4 + 4 = 8. One
    // pixel more is out: right.png ends at 17, below.png at 9. For rotated frames width and height
    // swap first, so {16,8} turned needs 16 rows and does not fit. The 1e30 sizes are far beyond
    // the range of int, and absurd source.png has a good rect but an impossible untrimmed size.
    const struct {
        const char* name;
        const char* frame;
        bool rotated;
        const char* sourceSize;
        bool kept;
    } cases[] = {
        {"whole.png", "{{0,0},{16,8}}", false, "{16,8}", true},
        {"corner.png", "{{12,4},{4,4}}", false, "{4,4}", true},
        {"turned.png", "{{0,0},{8,16}}", true, "{8,16}", true}, // covers 16×8 of the page
        {"left.png", "{{-1,0},{4,4}}", false, "{4,4}", false},
        {"above.png", "{{0,-2},{4,4}}", false, "{4,4}", false},
        {"right.png", "{{13,0},{4,4}}", false, "{4,4}", false},
        {"below.png", "{{0,5},{4,4}}", false, "{4,4}", false},
        {"turned too wide.png", "{{0,0},{16,8}}", true, "{16,8}", false},
        {"huge.png", "{{0,0},{1e30,1e30}}", false, "{4,4}", false},
        {"absurd source.png", "{{0,0},{4,4}}", false, "{1e9,4}", false},
    };
    std::string frames;
    for (const auto& c : cases)
        frames += frameEntry(c.name, c.frame, "{0,0}", c.rotated, "{{0,0},{4,4}}", c.sourceSize);
    // Names and values from the file are quoted fit for one line.
    frames += frameEntry("two\nlines.png", "{{1,1},{2,2}}\n\x01", "{0,0}", false, "{{0,0},{4,4}}", "{4,4}");
    testfiles::writeFile(graphics("sheet.plist"), sheet(frames));
    ::testing::internal::CaptureStderr();
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    const std::string messages = ::testing::internal::GetCapturedStderr();

    // Eight frames are skipped, including the one with a line break in its name, and still there
    // is a single line end.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    // Each control character becomes one '?': one in the name, and two after the value for its
    // line break and the \x01.
    EXPECT_NE(messages.find("frame 'two?lines.png' skipped: bad 'frame': \"{{1,1},{2,2}}??\""),
              std::string::npos)
        << messages;
    // rfind with position 0 can match only at the start, so this checks that the line begins with
    // the sheet's path.
    EXPECT_EQ(messages.rfind(graphics("sheet.plist") + ": ", 0), 0u) << messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpriteFrameCache::instance().findSpriteFrame(c.name) != nullptr, c.kept);
        // Checked in both directions: a kept frame must not be mentioned as skipped either.
        EXPECT_EQ(messages.find(std::string("'") + c.name + "' skipped") != std::string::npos, !c.kept);
    }
    EXPECT_NE(messages.find("'left.png' skipped: 'frame' reaches outside the 16x8 page"), std::string::npos);
    EXPECT_TRUE(AssetLog::missing().empty());
}

TEST_F(SpriteFrameCacheTest, MissingOrMalformedSheetsAndPagesAreRecordedMisses) {
    testfiles::writeSolidPng(graphics("page.png"), 4, 4);
    const std::string ok = frameEntry("a.png", "{{0,0},{2,2}}", "{0,0}", false, "{{0,0},{2,2}}", "{2,2}");
    testfiles::writeFile(graphics("nopage.plist"), sheet(ok, "absent.png"));
    testfiles::writeFile(graphics("format3.plist"), sheet(ok, "page.png", 3));
    // The first 120 characters end inside the 'frame' key of the only entry, so the XML is cut in
    // the middle of an element.
    testfiles::writeFile(graphics("broken.plist"), sheet(ok).substr(0, 120));
    testfiles::writeFile(graphics("empty.plist"), "");
    ::testing::internal::CaptureStderr();
    for (const char* name : {"missing.plist", "nopage.plist", "format3.plist", "broken.plist", "empty.plist"})
        SpriteFrameCache::instance().addSpriteFramesWithFile(name);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(SpriteFrameCache::instance().size(), 0u);
    // The log keeps the order of the loads. A sheet that cannot be used is logged under the name
    // it was asked for, but a missing page under its full path, since the sheet itself was
    // readable.
    EXPECT_EQ(AssetLog::missing(),
              (std::vector<std::string>{"missing.plist", graphics("absent.png"), "format3.plist",
                                        "broken.plist", "empty.plist"}));
}

TEST_F(SpriteFrameCacheTest, TexturesAreCachedByFullPathAndRefusalsAreMisses) {
    testfiles::writeSolidPng(graphics("a.png"), 3, 2, 0x11223344);
    // The length 4 is given because the signature is followed by 60 zero bytes, for 64 in all.
    testfiles::writeFile(graphics("old.pvr"), std::string("PVR\x03", 4) + std::string(60, '\0'));
    engine::TextureCache& cache = engine::TextureCache::instance();

    engine::Texture2D* byName = cache.addImage("a.png");
    ASSERT_NE(byName, nullptr);
    // The short name and the full path must give the same object, not a second copy of the pixels.
    EXPECT_EQ(cache.addImage(graphics("a.png")), byName);
    EXPECT_EQ(cache.textureForKey("a.png"), byName);
    EXPECT_EQ(byName->getPixelsWide(), 3);
    // 0x11223344 is red 0x11 to alpha 0x44, so the first and last byte show the channel order.
    EXPECT_EQ(byName->getPixels()[0], 0x11);
    EXPECT_EQ(byName->getPixels()[3], 0x44);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cache.addImage("old.pvr"), nullptr);
    // The repeat is deliberate: it shows which output happens once per name and which count goes
    // up with each request.
    EXPECT_EQ(cache.addImage("old.pvr"), nullptr);
    EXPECT_EQ(cache.addImage("none.png"), nullptr);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(graphics("old.pvr") + ": PVR: unsupported pixel format"), std::string::npos)
        << messages;
    auto count = [&](const std::string& text) {
        size_t n = 0;
        // The search goes on one character after the last hit, so no later occurrence is passed
        // over.
        for (size_t at = messages.find(text); at != std::string::npos; at = messages.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("unsupported pixel format"), 1u) << messages; // the reason, and each miss, once per name
    EXPECT_EQ(count("missing asset: old.pvr"), 1u) << messages;
    EXPECT_EQ(AssetLog::missing(), (std::vector<std::string>{"old.pvr", "none.png"}));
    // Two requests for old.pvr and one for none.png make 3, while the list above holds each name
    // once.
    EXPECT_EQ(AssetLog::missCount(), 3u);
}

} // namespace
