#include "engine/resources/ImageLoader.h"

#include "engine/resources/FileUtils.h"
#include "engine/resources/PngStructure.h"

#ifdef GF_LIBPNG
#include <png.h>
#else
#include <SDL.h>
#include <SDL_image.h>
#endif

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr uint32_t kPvrVersion = 0x03525650;          // "PVR\3" read little-endian
constexpr uint32_t kPvrVersionSwapped = 0x50565203;   // the same written big-endian
constexpr uint64_t kPvrRgba8888 = 0x0808080861626772; // channels 'r','g','b','a', 8 bits each
constexpr uint32_t kPvrChannelUByteNorm = 0, kPvrChannelUByte = 2;
constexpr uint32_t kPvrFlagPremultiplied = 0x02;
// The fixed part of the header; the metadata follows it, and then the pixels.
constexpr size_t kPvrHeaderSize = 52;
constexpr uint32_t kMaxSide = 16384; // larger than any page we make; refuses absurd headers early
// Our largest page is 2048 × 1536; more than 16 M pixels (64 MB) is a file to refuse, not to allocate for.
constexpr uint64_t kMaxPixels = 4096 * 4096;

// Built byte by byte, so neither the alignment of p nor the byte order of the machine matters: 50
// 56 52 03 in hex gives 0x03525650.
uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The low word comes first, which puts a format's channel letters in the low half and their bit
// counts in the high half.
uint64_t readU64(const uint8_t* p) {
    return uint64_t(readU32(p)) | uint64_t(readU32(p + 4)) << 32;
}

// "rgba8888", "bgra4444", ... for uncompressed formats; "compressed #N" otherwise.
std::string describePixelFormat(uint64_t format) {
    char text[64];
    const uint32_t low = uint32_t(format), high = uint32_t(format >> 32);
    // With no bit counts in the high half, the low half is the number of a compressed format.
    if (high == 0) {
        std::snprintf(text, sizeof text, "compressed #%u", low);
        return text;
    }
    std::string name;
    for (int i = 0; i < 4; ++i) {
        const char c = char(low >> (8 * i));
        // Keeps letters only, so the zero bytes of unused channels vanish: r, g, b with 5, 6, 5
        // bits reads rgb565.
        if (c >= 'a' && c <= 'z') name += c;
    }
    for (int i = 0; i < 4; ++i) {
        const unsigned bits = (high >> (8 * i)) & 0xff;
        if (bits) name += std::to_string(bits);
    }
    std::snprintf(text, sizeof text, " (0x%016llx)", static_cast<unsigned long long>(format));
    return name + text;
}

// Divides colour by alpha, rounding to nearest: 64 at alpha 128 becomes (64 * 255 + 64) / 128 =
// 128.
void unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Alpha 0 would divide by zero, and alpha 255 changes nothing.
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            const unsigned v = (rgba[i + c] * 255u + a / 2) / a;
            // A colour above its alpha would overflow the byte: 200 at alpha 100 gives 510, stored
            // as 255.
            rgba[i + c] = uint8_t(v > 255 ? 255 : v);
        }
    }
}

bool hasPrefix(const std::vector<uint8_t>& bytes, const char* prefix, size_t n) {
    return bytes.size() >= n && std::memcmp(bytes.data(), prefix, n) == 0;
}

} // namespace

#ifdef GF_LIBPNG

namespace {

// libpng reads the file from memory and reports through these; a failure jumps back to decodeRows' caller.
struct PngDecoder {
    const uint8_t* data = nullptr;
    size_t size = 0, at = 0;
    std::string failure;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;

    ~PngDecoder() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

void readPngBytes(png_structp png, png_bytep out, size_t n) {
    auto* d = static_cast<PngDecoder*>(png_get_io_ptr(png));
    if (n > d->size - d->at) png_error(png, "read past the end of the file");
    std::memcpy(out, d->data + d->at, n);
    d->at += n;
}

[[noreturn]] void pngFailed(png_structp png, png_const_charp message) {
    static_cast<PngDecoder*>(png_get_error_ptr(png))->failure = message;
    png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}

// Every layout to straight RGBA8 rows, as SDL_image and a conversion to RGBA32 gave it: palettes and
// grey expanded, a tRNS chunk made alpha, 16 bits cut to 8, no alpha made opaque, interlacing undone. The
// rows are the image's own buffer, so the pixels are written once.
void decodeRows(PngDecoder& d, DecodedImage& out) {
    png_set_read_fn(d.png, &d, readPngBytes);
    // The structure check has just matched every chunk's CRC on these very bytes.
    png_set_crc_action(d.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(d.png, d.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(d.png, d.info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    const bool transparency = png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0;
    if (depth == 16) png_set_strip_16(d.png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(d.png);
    if (transparency) png_set_tRNS_to_alpha(d.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(d.png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !transparency) png_set_add_alpha(d.png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    const size_t rowBytes = size_t(width) * 4;
    if (png_get_rowbytes(d.png, d.info) != rowBytes) png_error(d.png, "not RGBA8 after the conversions");
    out.width = int(width);
    out.height = int(height);
    out.rgba.resize(rowBytes * height);
    d.rows.resize(height);
    for (size_t y = 0; y < height; ++y)
        d.rows[y] = out.rgba.data() + y * rowBytes;
    png_read_image(d.png, d.rows.data());
}

// Nothing here changes after setjmp: what libpng's jump leaves behind lives in `d` and `out`.
bool decodeGuarded(PngDecoder& d, DecodedImage& out) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    decodeRows(d, out);
    return true;
}

} // namespace

#endif

bool decodePng(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
    // The decoder loops for ever on some cut files: it only gets files whose structure holds.
    std::string reason;
    if (!checkPngStructure(data, size, kMaxSide, kMaxPixels, reason)) {
        error = "PNG: " + reason;
        return false;
    }
#ifdef GF_LIBPNG
    PngDecoder d;
    d.data = data;
    d.size = size;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, pngFailed, pngWarned);
    d.info = d.png ? png_create_info_struct(d.png) : nullptr;
    if (!d.info) {
        error = "PNG: cannot decode: out of memory";
        return false;
    }
    if (!decodeGuarded(d, out)) {
        out.width = out.height = 0;
        out.rgba.clear();
        error = "PNG: cannot decode: " + d.failure;
        return false;
    }
    return true;
#else
    // The browser's build: SDL_image (its own decoder there) into a surface, whose rows are copied.
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!loaded) {
        error = std::string("PNG: cannot decode: ") + SDL_GetError();
        return false;
    }
    // RGBA PNGs come out in our byte order already; converting those would copy a sheet for nothing.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("PNG: cannot convert to RGBA: ") + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    const size_t rowBytes = size_t(rgba->w) * 4;
    out.rgba.clear();
    out.rgba.reserve(rowBytes * size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        out.rgba.insert(out.rgba.end(), row, row + rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
#endif
}

bool decodePvr(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
    // The last field read below ends at byte 52, so this one check covers the header reads.
    if (size < kPvrHeaderSize) {
        error = "PVR: truncated header (" + std::to_string(size) + " of 52 bytes)";
        return false;
    }
    const uint32_t version = readU32(data);
    if (version == kPvrVersionSwapped) {
        error = "PVR: big-endian files are not supported";
        return false;
    }
    if (version != kPvrVersion) {
        error = "PVR: not a version 3 header";
        return false;
    }
    const uint32_t flags = readU32(data + 4);
    const uint64_t format = readU64(data + 8);
    const uint32_t channelType = readU32(data + 20);
    const uint32_t height = readU32(data + 24), width = readU32(data + 28), depth = readU32(data + 32);
    const uint32_t metaSize = readU32(data + 48);
    if (format != kPvrRgba8888) {
        error = "PVR: unsupported pixel format " + describePixelFormat(format) + ", only rgba8888 is read";
        return false;
    }
    if (channelType != kPvrChannelUByteNorm && channelType != kPvrChannelUByte) {
        error =
            "PVR: unsupported channel type " + std::to_string(channelType) + ", only unsigned bytes are read";
        return false;
    }
    // Sides within the limit can still make too many pixels: 16384x16384 is refused by the
    // product, 8192x2048 just fits. Depth 0 is accepted like 1.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        uint64_t(width) * height > kMaxPixels || depth > 1) {
        error = "PVR: bad dimensions " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                std::to_string(depth);
        return false;
    }
    const uint64_t pixelBytes = uint64_t(width) * height * 4;
    // Summed in 64 bits so that a huge metaSize cannot wrap round and pass the test. A 2x2 image
    // with 16 bytes of metadata needs 52 + 16 + 16 = 84 bytes.
    const uint64_t needed = kPvrHeaderSize + uint64_t(metaSize) + pixelBytes;
    if (needed > size) {
        error = "PVR: truncated (" + std::to_string(size) + " bytes, " + std::to_string(needed) +
                " needed for " + std::to_string(width) + "x" + std::to_string(height) + " rgba8888)";
        return false;
    }
    const uint8_t* pixels = data + kPvrHeaderSize + metaSize;
    out.width = int(width);
    out.height = int(height);
    // Copies just the first width * height pixels; bytes after them are ignored.
    out.rgba.assign(pixels, pixels + pixelBytes);
    // The caller gets straight alpha whichever way the file stored it.
    if (flags & kPvrFlagPremultiplied) unpremultiply(out.rgba);
    return true;
}

bool loadImageFile(const std::string& path, DecodedImage& out, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!FileUtils::instance().readFile(path, bytes)) {
        error = path + ": cannot read file";
        return false;
    }
    bool ok = false;
    std::string reason;
    // Content goes before the name, so a PNG called a.pvr is still decoded as PNG.
    if (hasPrefix(bytes, "PVR\x03", 4)) {
        ok = decodePvr(bytes.data(), bytes.size(), out, reason);
    } else if (hasPrefix(bytes, "\x89PNG\r\n\x1a\n", 8)) {
        ok = decodePng(bytes.data(), bytes.size(), out, reason);
    } else if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".pvr") == 0) {
        // A .pvr file without the expected signature goes to decodePvr for its exact reason, such
        // as big-endian data or a cut header.
        ok = decodePvr(bytes.data(), bytes.size(), out, reason);
    } else {
        reason = "unsupported image format (PNG and PVR version 3 are read)";
    }
    if (!ok) error = path + ": " + reason;
    return ok;
}

} // namespace engine
