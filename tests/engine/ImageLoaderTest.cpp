/*
 * Feeds the PVR and PNG decoders good, cut and altered files and checks either the pixels or the
 * words of the refusal. PVR files are written from a header struct by makePvr. PNG cases start
 * from a real file that pngChunks takes apart; a test changes one chunk and pngFile joins them
 * again with matching lengths and CRCs, so a refusal comes from the change and not from a stale
 * checksum. As pngFile relies on the engine's own pngCrc, that function is also checked against
 * known values and a plain bitwise version.
 */
#include "engine/resources/ImageLoader.h"
#include "engine/resources/PngStructure.h"

#include "ResourceTestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using engine::DecodedImage;

namespace {

// The low four bytes are the channel letters in order, the high four the bits of each channel; the
// rgba4444 and bgra8888 cases below vary one half each.
constexpr uint64_t kRgba8888 = 0x0808080861626772;

// The defaults make a valid file, so a test sets only the field it is about. The struct must not
// be copied into the file as a block: its fields take 52 bytes, but where uint64_t is aligned to 8
// its size is 56.
struct PvrHeader {
    uint32_t version = 0x03525650, flags = 0;
    uint64_t format = kRgba8888;
    uint32_t colourSpace = 0, channelType = 0, height = 2, width = 3, depth = 1, surfaces = 1, faces = 1,
             mips = 1, metaSize = 5;
};

// A 3×2 image after its metadata (as much as the header claims, at most 64 bytes); pixel i holds bytes
// (i, 10+i, 20+i, 255).
std::string makePvr(PvrHeader h = {}) {
    // A case may claim almost 4 GB of metadata; the cap keeps the test from building it and leaves
    // the file shorter than its header says.
    const size_t metaBytes = std::min<size_t>(h.metaSize, 64);
    // The fixed header: 16 bytes up to the end of the format, then nine 32-bit fields, 16 + 9 * 4
    // = 52.
    std::string out(52, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        // Lowest byte first whatever the host's byte order, so 0x03525650 is written as 50 56 52
        // 03.
        for (int i = 0; i < 4; ++i)
            out[at + i] = char(v >> (8 * i));
    };
    put32(0, h.version);
    put32(4, h.flags);
    put32(8, uint32_t(h.format));
    put32(12, uint32_t(h.format >> 32));
    const uint32_t rest[] = {h.colourSpace, h.channelType, h.height, h.width,   h.depth,
                             h.surfaces,    h.faces,       h.mips,   h.metaSize};
    for (size_t i = 0; i < std::size(rest); ++i)
        put32(16 + 4 * i, rest[i]);
    out += std::string(metaBytes, 'm');
    // Always six pixels, whatever width and height the header claims, so changed dimensions no
    // longer match the data.
    for (int i = 0; i < 6; ++i)
        out += {char(i), char(10 + i), char(20 + i), char(255)};
    return out;
}

bool decode(const std::string& bytes, DecodedImage& image, std::string& error) {
    return engine::decodePvr(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, error);
}

bool decodePng(const std::string& bytes, DecodedImage& image, std::string& error) {
    return engine::decodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, error);
}

// A PNG as its chunks (type, data), written back with fresh lengths and CRCs.
struct PngChunk {
    std::string type, data;
};

// The casts to uint8_t matter where char is signed: a byte 0xff would otherwise widen to
// 0xffffffff and overwrite the higher bytes. The caller makes sure that four bytes are there.
uint32_t be32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
           uint32_t(uint8_t(s[at + 2])) << 8 | uint32_t(uint8_t(s[at + 3]));
}

std::string putBe32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// Starts after the 8-byte signature. A chunk is length, type, data and CRC, 12 bytes more than its
// data, so an IHDR of 13 bytes at 8 is followed by the next chunk at 33. Lengths are believed and
// CRCs dropped unchecked, so use it on a good file only.
std::vector<PngChunk> pngChunks(const std::string& png) {
    std::vector<PngChunk> out;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = be32(png, at);
        out.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
        at += 12 + length;
    }
    return out;
}

std::string pngFile(const std::vector<PngChunk>& chunks) {
    std::string out = "\x89PNG\r\n\x1a\n";
    for (const PngChunk& c : chunks) {
        // The CRC covers the type and the data but not the length, so those two are joined first.
        const std::string body = c.type + c.data;
        out += putBe32(uint32_t(c.data.size())) + body +
               putBe32(engine::pngCrc(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    }
    return out;
}

TEST(ImageLoader, ReadsUncompressedPvrAfterItsMetadata) {
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(decode(makePvr(), image, error)) << error;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    ASSERT_EQ(image.rgba.size(), 24u);
    // Pixel 1 * 3 + 1 = 4, whose bytes start at 16 and are 4, 14, 24, 255.
    EXPECT_EQ(image.rgba[4 * 4 + 0], 4); // row 1, column 1: rows run top to bottom
    EXPECT_EQ(image.rgba[4 * 4 + 1], 14);
}

TEST(ImageLoader, RefusesOtherPvrsWithAMessage) {
    auto with = [](auto change) {
        PvrHeader h;
        change(h);
        return makePvr(h);
    };
    const std::string full = makePvr();
    // Two cases aim at arithmetic that wraps. The header's 52 bytes plus 0xfffffff0 of metadata
    // make 36 in 32 bits, which would seem to fit, and the byte count of the huge image does not
    // fit even in 64 bits.
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"compressed (PVRTC 4bpp)", with([](PvrHeader& h) { h.format = 3; }), "pixel format compressed #3"},
        {"rgba4444", with([](PvrHeader& h) { h.format = 0x0404040461626772; }), "pixel format rgba4444"},
        {"bgra8888", with([](PvrHeader& h) { h.format = 0x0808080861726762; }), "pixel format bgra8888"},
        {"float channels", with([](PvrHeader& h) { h.channelType = 12; }), "channel type 12"},
        {"big-endian", with([](PvrHeader& h) { h.version = 0x50565203; }), "big-endian"},
        {"version 2", with([](PvrHeader& h) { h.version = 0x21525650; }), "not a version 3 header"},
        {"zero width", with([](PvrHeader& h) { h.width = 0; }), "bad dimensions"},
        {"huge", with([](PvrHeader& h) { h.width = h.height = 0xffffffff; }), "bad dimensions"},
        {"too many pixels", with([](PvrHeader& h) { h.width = 16384, h.height = 2048; }), "bad dimensions"},
        {"3D", with([](PvrHeader& h) { h.depth = 4; }), "bad dimensions"},
        {"metadata past the end", with([](PvrHeader& h) { h.metaSize = 0xfffffff0; }), "truncated"},
        {"header cut", full.substr(0, 30), "truncated header"},
        {"pixels cut", full.substr(0, full.size() - 1), "truncated"},
        {"empty", "", "truncated header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(decode(c.bytes, image, error));
        EXPECT_NE(error.find("PVR"), std::string::npos) << error;
        // The reason is checked as well as the refusal; otherwise a case could pass by being
        // refused for something else.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Every cut of a good file and random garbage headers are refused or read, never a crash.
    for (size_t n = 0; n < full.size(); ++n) {
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(decode(full.substr(0, n), image, error));
    }
    // A fixed seed gives the same 2000 files on every run, so a failure can be repeated. The
    // unsigned multiplication is meant to wrap.
    uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        std::string bytes = full;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1664525u + 1013904223u;
            // Hits bytes 4 to 51, the whole header except the version, so that the damage is not
            // simply turned away as a wrong version.
            bytes[4 + (seed >> 8) % 48] = char(seed >> 24);
        }
        DecodedImage image;
        std::string error;
        // Some damaged headers are still valid, so either outcome is allowed; an accepted one must
        // have exactly the bytes its dimensions call for.
        if (decode(bytes, image, error)) {
            EXPECT_EQ(image.rgba.size(), size_t(image.width) * image.height * 4);
        }
    }
}

TEST(ImageLoader, PremultipliedPvrBecomesStraightAlpha) {
    PvrHeader h;
    h.flags = 0x02;
    // Without metadata the first pixel starts right after the header, at byte 52, where the test
    // overwrites it.
    h.metaSize = 0;
    std::string bytes = makePvr(h);
    const char half[] = {64, 32, 0, char(128)};
    std::memcpy(&bytes[52], half, 4);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(decode(bytes, image, error)) << error;
    // Colour is divided by alpha: 64 * 255 / 128 = 127.5 gives 128, and 32 * 255 / 128 = 63.75
    // gives 64. Alpha itself stays as it was.
    EXPECT_EQ(image.rgba[0], 128);
    EXPECT_EQ(image.rgba[1], 64);
    EXPECT_EQ(image.rgba[3], 128);
}

// The decoder does not stop at the end of a cut file: a PNG cut inside a chunk made it read missing chunks
// for ever. Every cut, and files whose chunks do not hold together, are refused before decoding.
TEST(ImageLoader, RefusesCutAndBrokenPngsBeforeDecoding) {
    const std::string full = testfiles::readFile(GF_RESOURCE_DIR "/desktop/graphics/ad_close.png");
    ASSERT_GT(full.size(), 100u);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(decodePng(full, image, error)) << error;
    ASSERT_TRUE(decodePng(full + "trailing bytes after IEND", image, error)) << error;
    // Kept aside because image is passed to every later decode; the rebuilt file is compared with
    // it at the end.
    const int width = image.width;
    // The CRC of an IEND chunk without data is a known constant. It is checked here because the
    // rebuilt files below depend on pngCrc.
    EXPECT_EQ(engine::pngCrc(reinterpret_cast<const uint8_t*>("IEND"), 4), 0xae426082u);

    for (size_t n = 0; n < full.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(decodePng(full.substr(0, n), image, error));
        EXPECT_EQ(error.rfind("PNG: ", 0), 0u) << error;
    }

    const std::vector<PngChunk> chunks = pngChunks(full);
    ASSERT_EQ(chunks.front().type, "IHDR");
    // Works on a copy of the chunks, so the changes of one case do not reach the next.
    auto with = [&](auto change) {
        std::vector<PngChunk> c = chunks;
        change(c);
        return pngFile(c);
    };
    // Overwrites bytes of the IHDR data in place, so its length stays 13: width is at 0, height at
    // 4, depth at 8, colour type at 9, interlace at 12. The returned function holds its own copy
    // of the bytes, as the argument is gone by the time it runs.
    auto setHeader = [](size_t at, std::string bytes) {
        return [=](std::vector<PngChunk>& c) { c[0].data.replace(at, bytes.size(), bytes); };
    };
    std::string badCrc = full;
    // The IHDR data starts at 16, so this is the top byte of the height. The expected message
    // names the CRC and not the size, so the checksum has to be tested first.
    badCrc[20] ^= 1; // inside IHDR
    std::string pastEnd = full;
    pastEnd.replace(33, 4, putBe32(0x10000)); // the second chunk's length
    // The huge length would wrap in 32 bits: 33 + 12 + 0xfffffff0 is 29, which looks like a place
    // inside the file. 4096x4096 passes the size check that 8192x4096 fails, so that case gets as
    // far as comparing the amount of data with the size.
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"no signature", full.substr(8), "no PNG signature"},
        {"CRC", badCrc, "IHDR chunk at byte 8: CRC mismatch"},
        {"length past the end", pastEnd, "runs past the end"},
        {"huge length", std::string(full).replace(33, 4, putBe32(0xfffffff0)), "runs past the end"},
        {"IHDR not first", with([](auto& c) { std::swap(c[0], c[1]); }), "first chunk is not IHDR"},
        {"IHDR short", with([](auto& c) { c[0].data.resize(12); }), "IHDR of 12 bytes"},
        {"zero width", with(setHeader(0, putBe32(0))), "bad size 0x"},
        {"wider than a page", with(setHeader(0, putBe32(16385))), "bad size 16385x"},
        {"too many pixels", with(setHeader(0, putBe32(8192) + putBe32(4096))), "bad size 8192x4096"},
        {"too little data", with(setHeader(0, putBe32(4096) + putBe32(4096))), "cannot fill 4096x4096"},
        {"depth 3", with(setHeader(8, "\x03")), "bad IHDR (depth 3"},
        {"colour type 5", with(setHeader(9, "\x05")), "colour type 5"},
        {"interlace 2", with(setHeader(12, "\x02")), "bad IHDR"},
        {"palette missing", with(setHeader(8, std::string("\x08\x03", 2))), "without a palette"},
        {"second IHDR", with([](auto& c) { c.insert(c.begin() + 1, c[0]); }), "second IHDR"},
        {"bad type", with([](auto& c) { c[1].type = "a1b2"; }), "bad chunk type"},
        {"no IEND", with([](auto& c) { c.back().type = "tEXt"; }), "no IEND"},
        {"no IDAT", with([](auto& c) { std::erase_if(c, [](auto& k) { return k.type == "IDAT"; }); }),
         "0 bytes of image data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodePng(c.bytes, image, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Rebuilt from its chunks, the file still decodes: the cases above differ from it only where they say.
    EXPECT_TRUE(decodePng(pngFile(chunks), image, error)) << error;
    EXPECT_EQ(image.width, width);
}

TEST(ImageLoader, FilesAreReadByContentAndRefusalsNameTheFile) {
    testsupport::TempFolder dir;
    testfiles::writePng(dir.file("a.png"), 2, 3,
                        [](int x, int y) { return uint32_t(x * 100 << 24 | y * 50 << 16 | 0xff); });
    testfiles::writeFile(dir.file("b.pvr"), makePvr());
    // 40 bytes end inside the 52-byte header.
    testfiles::writeFile(dir.file("bad.pvr"), makePvr().substr(0, 40));
    testfiles::writeFile(dir.file("c.gif"), "GIF89a....");

    DecodedImage image;
    std::string error;
    ASSERT_TRUE(engine::loadImageFile(dir.file("a.png"), image, error)) << error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 3);
    // Row 2, column 1 of a picture 2 wide: red is 1 * 100 and green 2 * 50, so swapped axes or
    // flipped rows would give other values.
    const uint8_t* bottomRight = &image.rgba[(2 * 2 + 1) * 4];
    EXPECT_EQ(bottomRight[0], 100);
    EXPECT_EQ(bottomRight[1], 100);
    EXPECT_EQ(bottomRight[3], 255);
    EXPECT_TRUE(engine::loadImageFile(dir.file("b.pvr"), image, error)) << error;

    for (const char* name : {"bad.pvr", "c.gif", "missing.png"}) {
        EXPECT_FALSE(engine::loadImageFile(dir.file(name), image, error));
        // The message must begin with the full path, for a file that cannot be opened as well as
        // for one that is refused.
        EXPECT_EQ(error.rfind(dir.file(name), 0), 0u) << error;
    }
}

} // namespace

// The chunks' CRC-32 goes eight bytes at a step: it must be the one a byte at a time gives, at every length
// and alignment.
TEST(ImageLoader, PngCrcIsTheStandardCrc32) {
    // The plain form to compare with: one bit at a time, lowest bit first, with the value inverted
    // at the start and at the end.
    auto bytewise = [](const uint8_t* data, size_t size) {
        uint32_t c = 0xffffffffu;
        for (size_t i = 0; i < size; ++i) {
            c ^= data[i];
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xffffffffu;
    };
    EXPECT_EQ(engine::pngCrc(reinterpret_cast<const uint8_t*>("123456789"), 9), 0xcbf43926u);
    // No bytes leave only the two inversions, which cancel to 0; the null pointer must not be
    // read.
    EXPECT_EQ(engine::pngCrc(nullptr, 0), 0u);
    std::vector<uint8_t> bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 131 + 7);
    // The eight starts cover every alignment to an 8-byte step. As 13 and 8 share no factor, the
    // sizes 0, 13, 26 and so on leave every remainder from 0 to 7 for the tail.
    for (size_t start = 0; start < 8; ++start)
        for (size_t size = 0; start + size <= bytes.size(); size += 13)
            EXPECT_EQ(engine::pngCrc(bytes.data() + start, size), bytewise(bytes.data() + start, size))
                << start << " + " << size;
}
