/*
 * Writes a cairo picture as a texture file and reads such a file back. The writer builds the whole
 * file in memory, a 52-byte little-endian header followed by tightly packed straight-alpha pixels,
 * and puts it out in one go. The reader relies on the same layout, so a change to the order of
 * header fields must be made on both sides.
 */
#include "common/Pvr.h"

#include "common/Pixels.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace assetgen {

namespace {

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// Low half first keeps the full value little-endian: the format constant lands in the file as r,
// g, b, a, 8, 8, 8, 8.
void putU64(std::vector<uint8_t>& out, uint64_t v) {
    putU32(out, uint32_t(v));
    putU32(out, uint32_t(v >> 32));
}

uint32_t getU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

void writePvr(const std::filesystem::path& file, cairo_surface_t* surface) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const uint32_t w = uint32_t(cairo_image_surface_get_width(surface));
    const uint32_t h = uint32_t(cairo_image_surface_get_height(surface));
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    std::vector<uint8_t> out;
    out.reserve(kPvrHeaderSize + size_t(w) * h * 4);
    putU32(out, kPvrVersion);
    putU32(out, 0); // flags: not premultiplied
    putU64(out, kPvrFormatRgba8888);
    putU32(out, 0); // colour space: linear
    putU32(out, 0); // channel type: unsigned byte, normalised
    putU32(out, h);
    putU32(out, w);
    for (int i = 0; i < 4; ++i)
        putU32(out, 1); // depth, surfaces, faces, mipmaps
    putU32(out, 0);     // no metadata
    for (uint32_t y = 0; y < h; ++y) {
        // Cairo may pad its rows, so they are found by stride; the file gets none of that padding.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (uint32_t x = 0; x < w; ++x) {
            uint8_t px[4];
            toStraightRgba(row[x], px);
            out.insert(out.end(), px, px + 4);
        }
    }
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // A failed open also leaves the stream bad, so this test covers it too.
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
        std::exit(1);
    }
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t* readPvr(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A file that cannot be opened gives no bytes and ends here as null; the size test comes first
    // so the header reads stay in range.
    if (bytes.size() < kPvrHeaderSize || getU32(bytes.data()) != kPvrVersion) return nullptr;
    // Height precedes width, at offset 4 + 4 + 8 + 4 + 4 = 24.
    const uint32_t h = getU32(&bytes[24]);
    const uint32_t w = getU32(&bytes[28]);
    // The size must match exactly: a 2 by 3 texture takes 52 + 24 = 76 bytes.
    if (bytes.size() != kPvrHeaderSize + size_t(w) * h * 4) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (uint32_t y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (uint32_t x = 0; x < w; ++x)
            row[x] = fromStraightRgba(&bytes[kPvrHeaderSize + (size_t(y) * w + x) * 4]);
    }
    // Cairo has to be told that its pixels were changed behind its back.
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace assetgen
