// PNGs come as RGBA, RGB or palette images; the loader hands every one over as straight RGBA rows without
// padding (RGBA ones go through without a conversion, the others are converted).
#include "engine/resources/ImageLoader.h"

#include "ResourceTestFiles.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// 3 x 2, so that a 3-byte row is not a multiple of 4 (SDL pads it).
constexpr int kW = 3, kH = 2;
// Alpha is 0xff throughout because the RGB and palette cases store no other alpha. The six colours
// all differ, so swapped pixels, rows or channels show up.
constexpr std::array<uint32_t, kW* kH> kOpaque = {0xff000000u | 0x102030, 0xff000000u | 0x405060,
                                                  0xff000000u | 0x708090, 0xff000000u | 0xa0b0c0,
                                                  0xff000000u | 0xd0e0f0, 0xff000000u | 0x0f1f2f};

// Pixel i as 0xAARRGGBB.
SDL_Surface* surfaceOf(Uint32 format, const std::array<uint32_t, kW * kH>& argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    // The palette gets one entry for each pixel, so pixel i can simply store the index i.
    if (s->format->palette) {
        std::array<SDL_Color, kW * kH> colors;
        for (size_t i = 0; i < argb.size(); ++i)
            colors[i] = {Uint8(argb[i] >> 16), Uint8(argb[i] >> 8), Uint8(argb[i]), 255};
        SDL_SetPaletteColors(s->format->palette, colors.data(), 0, int(colors.size()));
    }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t c = argb[size_t(y * kW + x)];
            // Rows start at multiples of the pitch, not of the width in bytes: in the RGB case a
            // row has 9 bytes of pixels but SDL pads it to 12.
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            // In the palette case the stored value is the index, for example 1 * 3 + 2 = 5 for the
            // last pixel. Otherwise SDL packs the four channels in the order the format wants.
            const Uint32 value = s->format->palette ? Uint32(y * kW + x)
                                                    : SDL_MapRGBA(s->format, Uint8(c >> 16), Uint8(c >> 8),
                                                                  Uint8(c), Uint8(c >> 24));
            SDL_memcpy(p, &value, s->format->BytesPerPixel); // little-endian: the low bytes
        }
    return s;
}

struct Layout {
    const char* name;
    Uint32 format;
    std::array<uint32_t, kW * kH> argb;
};

TEST(PngLayouts, EveryLayoutDecodesToStraightRgbaRows) {
    // The RGBA case mixes full, partial and zero alpha. 0x0000ff00 is green with alpha 0 and must
    // keep its green, which premultiplying or clearing transparent pixels would lose.
    const Layout layouts[] = {
        {"rgba",
         SDL_PIXELFORMAT_RGBA32,
         {0x80ff0000u, 0x0000ff00u, 0xff0000ffu, 0x40102030u, 0xffffffffu, 0x00000000u}},
        {"rgb", SDL_PIXELFORMAT_RGB24, kOpaque},
        {"palette", SDL_PIXELFORMAT_INDEX8, kOpaque},
    };
    testsupport::TempFolder dir;
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::string path = dir.file(std::string(layout.name) + ".png");
        SDL_Surface* s = surfaceOf(layout.format, layout.argb);
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);

        engine::DecodedImage image;
        std::string error;
        ASSERT_TRUE(engine::loadImageFile(path, image, error)) << error;
        ASSERT_EQ(image.width, kW);
        ASSERT_EQ(image.height, kH);
        // 3 * 2 * 4 = 24 bytes: any row padding left in would make the buffer larger.
        ASSERT_EQ(image.rgba.size(), size_t(kW * kH * 4));
        for (size_t i = 0; i < layout.argb.size(); ++i) {
            const uint32_t c = layout.argb[i];
            // The bytes are in R, G, B, A order, so 0x40102030 is expected as 10 20 30 40 in hex.
            const std::array<uint8_t, 4> expected = {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c),
                                                     uint8_t(c >> 24)};
            const std::array<uint8_t, 4> got = {image.rgba[4 * i], image.rgba[4 * i + 1],
                                                image.rgba[4 * i + 2], image.rgba[4 * i + 3]};
            EXPECT_EQ(got, expected) << "pixel " << i;
        }
    }
}

} // namespace
