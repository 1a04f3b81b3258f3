/*
 * Turns an uncompressed RGBA texture into a PNG through a cairo surface. The file is read whole,
 * and its header and size are checked before a pixel is touched. A scan of the alpha bytes then
 * picks the surface format, the pixels are converted into it, and cairo writes the result. Each
 * failure returns false with the reason in the error string.
 */
#include "PvrToPng.h"

#include <cairo.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace webassets {

namespace {

constexpr uint32_t kVersion = 0x03525650;
constexpr uint64_t kRgba8888 = 0x0808080861626772ull;
constexpr size_t kHeaderSize = 52;
// A bit in the second header word; when set, the colours are already multiplied by alpha.
constexpr uint32_t kFlagPremultiplied = 2;

uint32_t u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t u64(const uint8_t* p) {
    return uint64_t(u32(p)) | uint64_t(u32(p + 4)) << 32;
}

// Stops at the first pixel whose alpha is below 255.
bool allOpaque(const uint8_t* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

// Cairo keeps premultiplied pixels; an opaque picture goes out without an alpha channel, which is smaller.
void fill(cairo_surface_t* surface, const uint8_t* rgba, uint32_t width, uint32_t height,
          bool premultiplied) {
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (uint32_t y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = rgba + (size_t(y) * width + x) * 4;
            const uint32_t a = p[3];
            // Adding 127 rounds to nearest: value 200 at alpha 127 gives 25527 / 255 = 100, where
            // plain division would give 99. At alpha 255 the value is unchanged.
            auto channel = [&](uint8_t v) {
                return premultiplied ? uint32_t(v) : (uint32_t(v) * a + 127) / 255;
            };
            // Cairo's pixel is one native-endian word with alpha on top; the RGB24 format ignores
            // that top byte.
            row[x] = a << 24 | channel(p[0]) << 16 | channel(p[1]) << 8 | channel(p[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

bool pvrToPng(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::ifstream in(from, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length test must come first, since the other two read from the header.
    if (bytes.size() < kHeaderSize || u32(bytes.data()) != kVersion || u64(bytes.data() + 8) != kRgba8888) {
        error = "not an uncompressed RGBA8888 PVR version 3 texture";
        return false;
    }
    const uint32_t height = u32(bytes.data() + 24), width = u32(bytes.data() + 28);
    // The last header word holds the length of the metadata, which lies between header and pixels
    // and is skipped.
    const size_t start = kHeaderSize + u32(bytes.data() + 48);
    // The 16384 limit keeps the pixel data to at most 1 GiB. Bytes after the first picture are
    // accepted.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
        bytes.size() < start + size_t(width) * height * 4) {
        error = "truncated or of a bad size";
        return false;
    }
    const uint8_t* rgba = bytes.data() + start;
    const bool opaque = allOpaque(rgba, size_t(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                          int(width), int(height));
    fill(surface, rgba, width, height, u32(bytes.data() + 4) & kFlagPremultiplied);
    // The status is a plain value, so the surface can be destroyed before it is checked, on
    // success and failure alike.
    const cairo_status_t status = cairo_surface_write_to_png(surface, to.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        return false;
    }
    return true;
}

} // namespace webassets
