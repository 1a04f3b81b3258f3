/*
 * Turns an uncompressed PVR texture into a PNG with straight colours. pvrToPng reads the whole
 * file, checks the header and size before touching the pixels, and undoes premultiplication if the
 * header flags it. writePng then drops the alpha channel when every pixel is opaque and encodes
 * the rows. Bad input and file open or close errors return false with a message, whereas an error
 * raised by libpng ends the process.
 */
#include "PvrToPng.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace shiptree {

namespace {

// These values equal the constants in common/Pvr.h, which describe what the generator writes; the
// two sets have to change together.
constexpr uint32_t kVersion = 0x03525650;
constexpr uint64_t kRgba8888 = 0x0808080861626772ull;
constexpr size_t kHeaderSize = 52;
constexpr uint32_t kFlagPremultiplied = 2;

// Builds the value from little-endian bytes, whatever the host's byte order or the pointer's
// alignment: 50 56 52 03 in hex becomes 0x03525650.
uint32_t u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t u64(const uint8_t* p) {
    return uint64_t(u32(p)) | uint64_t(u32(p + 4)) << 32;
}

bool allOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

// As the engine's loader undoes it, so both files decode to the same straight pixels.
void unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Alpha 0 holds no colour to recover and would divide by zero; at 255 the channels are
        // already straight.
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest: channel 64 at alpha 128 gives 16384 / 128 = 128. A
            // channel above its alpha would pass 255, so the next line clamps it.
            const unsigned v = (rgba[i + c] * 255u + a / 2) / a;
            rgba[i + c] = uint8_t(v > 255 ? 255 : v);
        }
    }
}

// libpng requires that an error handler does not return. Exiting here means writePng needs no
// setjmp.
[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    std::fprintf(stderr, "shiptree: cannot write %s: %s\n",
                 static_cast<const std::filesystem::path*>(png_get_error_ptr(png))->c_str(), message);
    std::exit(1);
}

// An opaque picture goes out without its alpha channel. Rows unfiltered, as the generator writes its sheets:
// on our flat-shaded pictures that is within a few per cent of libpng's adaptive filters in size and decodes
// in under half the time (no Paeth to undo), which the start, where the loading and menu pictures are
// decoded, feels.
bool writePng(const std::filesystem::path& to, const std::vector<uint8_t>& rgba, uint32_t width,
              uint32_t height, std::string& error) {
    const bool opaque = allOpaque(rgba);
    const size_t channels = opaque ? 3 : 4;
    std::vector<uint8_t> rows(size_t(width) * height * channels);
    // The input advances by 4 bytes a pixel and the output by 3 or 4, so in an opaque picture the
    // third pixel moves from byte 8 to byte 6.
    for (size_t i = 0, o = 0; i < rgba.size(); i += 4, o += channels)
        for (size_t c = 0; c < channels; ++c)
            rows[o + c] = rgba[i + c];
    FILE* file = std::fopen(to.c_str(), "wb");
    if (!file) {
        error = "cannot open the PNG";
        return false;
    }
    // The address of `to` travels as libpng's error pointer, which lets onPngError name the file.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, const_cast<std::filesystem::path*>(&to),
                                              onPngError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) onPngError(png, "out of memory");
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, rows.data() + size_t(y) * width * channels);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered data may be written only now, so a full disk can first show up here.
    if (std::fclose(file) != 0) {
        error = "cannot finish the PNG";
        return false;
    }
    return true;
}

} // namespace

bool pvrToPng(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::ifstream in(from, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields no bytes and fails the size test, which comes first so
    // that the header reads stay in bounds.
    if (bytes.size() < kHeaderSize || u32(bytes.data()) != kVersion || u64(bytes.data() + 8) != kRgba8888) {
        error = "not an uncompressed RGBA8888 PVR version 3 texture";
        return false;
    }
    const uint32_t height = u32(bytes.data() + 24), width = u32(bytes.data() + 28);
    // Pixels follow the header and its metadata, whose length is stored at byte 48: 15 bytes of
    // metadata put them at 67.
    const size_t start = kHeaderSize + u32(bytes.data() + 48);
    // Limiting both sides to 16384 keeps the pixel data within 1 GiB. Bytes beyond width * height
    // * 4 are accepted and ignored.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
        bytes.size() < start + size_t(width) * height * 4) {
        error = "truncated or of a bad size";
        return false;
    }
    std::vector<uint8_t> rgba(bytes.begin() + std::ptrdiff_t(start),
                              bytes.begin() + std::ptrdiff_t(start + size_t(width) * height * 4));
    if (u32(bytes.data() + 4) & kFlagPremultiplied) unpremultiply(rgba);
    return writePng(to, rgba, width, height, error);
}

} // namespace shiptree
