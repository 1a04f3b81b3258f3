/*
 * Writes a cairo image surface to a PNG file through libpng, leaving out the alpha channel when no
 * pixel needs it. Rows are converted one at a time from premultiplied words to straight bytes. A
 * failure prints the file and the reason and ends the whole program, so callers get no error to
 * handle.
 */
#include "common/Png.h"

#include "common/Pixels.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace assetgen {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const char* why) {
    std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(), why);
    std::exit(1);
}

// libpng requires that its error handler does not return. Ending the program here meets that
// without setjmp. The error pointer is the path given to png_create_write_struct, so that path
// must live as long as the writer.
[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    fail(*static_cast<const std::filesystem::path*>(png_get_error_ptr(png)), message);
}

// Stops at the first pixel whose top byte, the alpha, is not 255.
bool isOpaque(const unsigned char* data, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x)
            if (row[x] >> 24 != 0xff) return false;
    }
    return true;
}

} // namespace

// As cairo's own writer does, but with every row unfiltered: the art is flat colour with clean edges,
// which deflate packs smaller as it is than after the adaptive filters (mostly Paeth), and unfiltered
// rows are by far the cheapest to decode, which the game does for every sheet at start.
void writePng(const std::filesystem::path& file, cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // In RGB24 the top byte is unused and may hold anything, so the format is checked first and
    // the alpha scan skipped.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24 ||
                        isOpaque(data, width, height, stride);
    const int channels = opaque ? 3 : 4;

    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) fail(file, "cannot open the file");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING,
                                              const_cast<std::filesystem::path*>(&file), onPngError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) fail(file, "out of memory");
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    std::vector<png_byte> bytes(size_t(width) * size_t(channels));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            uint8_t px[4];
            toStraightRgba(row[x], px);
            // Takes three bytes for an opaque picture, which drops the alpha, or all four
            // otherwise.
            std::copy_n(px, channels, &bytes[size_t(x) * size_t(channels)]);
        }
        png_write_row(png, bytes.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may show up only here.
    if (std::fclose(out) != 0) fail(file, "cannot finish the file");
}

} // namespace assetgen
