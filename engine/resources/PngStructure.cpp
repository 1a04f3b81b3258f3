/*
 * Walks a PNG's chunks from the signature to IEND without inflating anything, and stops at the
 * first broken rule with a reason in `error`. The first chunk must be a valid IHDR, whose size and
 * pixel format are kept for the end of the walk. Each chunk has its bounds, type letters and CRC
 * checked before its meaning is looked at, and IDAT lengths are summed. At IEND that sum is
 * weighed against the size of the unpacked image. Chunks of other types pass once their CRC
 * matches.
 */
#include "engine/resources/PngStructure.h"

#include <array>
#include <cstring>

namespace engine {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t kMaxChunkLength = 0x7fffffff;
// Deflate turns at most about 1032 bytes into one, so a file with less data than that cannot fill its
// image: refusing it keeps a tiny file from making the decoder allocate for a huge one.
constexpr uint64_t kDeflateMaxRatio = 1032;

uint32_t readBe32(const uint8_t* p) {
    // The casts come before the shifts: a byte promoted to int and shifted by 24 could run into
    // the sign bit.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Slicing by eight: table[k][n] is the CRC of byte n followed by k zero bytes, so eight bytes go in one
// step. The check runs over every byte of every sheet at start, where a byte at a time cost 6 % of it.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

CrcTables makeCrcTables() {
    CrcTables table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // Eight steps, one per bit, lowest bit first, with the CRC-32 polynomial in its reflected
        // form.
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[0][n] = c;
    }
    // Needs table[0] complete, as its index here can be any byte; table[k - 1][n] was filled one
    // step earlier.
    for (uint32_t n = 0; n < 256; ++n)
        for (size_t k = 1; k < 8; ++k)
            table[k][n] = (table[k - 1][n] >> 8) ^ table[0][table[k - 1][n] & 0xff];
    return table;
}

uint32_t readLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool isLetter(uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

struct Header {
    uint32_t width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
};

// Bits per pixel for a valid depth and colour type; 0 for an invalid pair.
int bitsPerPixel(int depth, int colourType) {
    // Indexed by colour type; the zeros at 1 and 5 mark types PNG does not define. Type 6 at depth
    // 8 gives 4 * 8 = 32 bits, while type 3 at depth 16 is refused with 0.
    const int channels[7] = {1, 0, 3, 1, 2, 0, 4};
    if (colourType < 0 || colourType > 6 || channels[colourType] == 0) return 0;
    const bool ok = colourType == 0   ? depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16
                    : colourType == 3 ? depth == 1 || depth == 2 || depth == 4 || depth == 8
                                      : depth == 8 || depth == 16;
    return ok ? depth * channels[colourType] : 0;
}

bool readHeader(const uint8_t* chunk, uint32_t length, uint32_t maxSide, uint64_t maxPixels, Header& h,
                std::string& error) {
    // Must come before the fixed offsets below, which read up to byte 12 of the chunk.
    if (length != 13) {
        error = "IHDR of " + std::to_string(length) + " bytes";
        return false;
    }
    h.width = readBe32(chunk);
    h.height = readBe32(chunk + 4);
    h.depth = chunk[8];
    h.colourType = chunk[9];
    h.interlace = chunk[12];
    // The product is taken in 64 bits, so two large sides cannot wrap to a small count.
    if (h.width == 0 || h.height == 0 || h.width > maxSide || h.height > maxSide ||
        uint64_t(h.width) * h.height > maxPixels) {
        error = "bad size " + std::to_string(h.width) + "x" + std::to_string(h.height);
        return false;
    }
    // Bytes 10 and 11 are the compression and filter methods, for which PNG defines only 0;
    // interlace is 0 or 1.
    if (bitsPerPixel(h.depth, h.colourType) == 0 || chunk[10] != 0 || chunk[11] != 0 || h.interlace > 1) {
        error = "bad IHDR (depth " + std::to_string(h.depth) + ", colour type " +
                std::to_string(h.colourType) + ")";
        return false;
    }
    return true;
}

// The filtered image size, a lower bound for interlaced images too.
uint64_t rawImageBytes(const Header& h) {
    const uint64_t rowBits = uint64_t(h.width) * uint64_t(bitsPerPixel(h.depth, h.colourType));
    // Each row is rounded up to whole bytes and led by one filter byte: 10 pixels of 1 bit take 2
    // + 1 = 3 bytes, so 4 such rows take 12.
    return uint64_t(h.height) * (1 + (rowBits + 7) / 8);
}

} // namespace

uint32_t pngCrc(const uint8_t* data, size_t size) {
    // Built once, on the first call; the language makes that safe when several threads decode at
    // the same time.
    static const CrcTables table = makeCrcTables();
    uint32_t c = 0xffffffffu;
    for (; size >= 8; data += 8, size -= 8) {
        // The running CRC is 32 bits wide, so it mixes into the first four bytes only. The first
        // byte has seven more after it and goes through table[7], the last through table[0].
        const uint32_t low = readLe32(data) ^ c, high = readLe32(data + 4);
        c = table[7][low & 0xff] ^ table[6][(low >> 8) & 0xff] ^ table[5][(low >> 16) & 0xff] ^
            table[4][low >> 24] ^ table[3][high & 0xff] ^ table[2][(high >> 8) & 0xff] ^
            table[1][(high >> 16) & 0xff] ^ table[0][high >> 24];
    }
    // The up to seven bytes left over go one at a time.
    for (; size > 0; ++data, --size)
        c = table[0][(c ^ *data) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

bool checkPngStructure(const uint8_t* data, size_t size, uint32_t maxSide, uint64_t maxPixels,
                       std::string& error) {
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        error = "no PNG signature";
        return false;
    }
    Header header;
    bool haveHeader = false, havePalette = false;
    uint64_t imageData = 0;
    for (size_t at = sizeof kSignature;;) {
        // `at` never passes `size`, so the subtraction cannot wrap. Twelve bytes are the least a
        // chunk takes: length, type and CRC, four each.
        if (size - at < 12) {
            error = "cut at byte " + std::to_string(size) + (haveHeader ? ", no IEND" : ", no IHDR");
            return false;
        }
        const uint32_t length = readBe32(data + at);
        const uint8_t* type = data + at + 4;
        const std::string name(reinterpret_cast<const char*>(type), 4);
        // Compared by subtraction so that no sum can overflow: with 100 bytes and a chunk at 33, a
        // length of up to 55 fits.
        if (length > kMaxChunkLength || length > size - at - 12) {
            error = "chunk at byte " + std::to_string(at) + " runs past the end of the file";
            return false;
        }
        if (!isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2]) || !isLetter(type[3])) {
            error = "bad chunk type at byte " + std::to_string(at);
            return false;
        }
        // The CRC covers the type and the data but not the length, and is stored right behind the
        // data.
        if (pngCrc(type, 4 + size_t(length)) != readBe32(type + 4 + length)) {
            error = name + " chunk at byte " + std::to_string(at) + ": CRC mismatch";
            return false;
        }
        const uint8_t* body = type + 4;
        if (!haveHeader) {
            if (name != "IHDR") {
                error = "first chunk is not IHDR";
                return false;
            }
            if (!readHeader(body, length, maxSide, maxPixels, header, error)) return false;
            haveHeader = true;
        } else if (name == "IHDR") {
            error = "second IHDR";
            return false;
        } else if (name == "PLTE") {
            havePalette = true;
        } else if (name == "IDAT") {
            // The palette has to come before the first IDAT, so seeing it later does not help.
            if (header.colourType == 3 && !havePalette) {
                error = "paletted image without a palette";
                return false;
            }
            imageData += length;
        } else if (name == "IEND") {
            // For 100x100 RGBA8 the raw size is 100 * 401 = 40100: 38 bytes of data could give
            // 39216 and are refused, 39 could give 40248 and pass. A file with no IDAT fails here
            // too, since the raw size is never 0.
            if (imageData * kDeflateMaxRatio < rawImageBytes(header)) {
                error = std::to_string(imageData) + " bytes of image data cannot fill " +
                        std::to_string(header.width) + "x" + std::to_string(header.height);
                return false;
            }
            // The only way to succeed; bytes after IEND are not looked at.
            return true;
        }
        // The length test above keeps this at or below `size`.
        at += 12 + size_t(length);
    }
}

} // namespace engine
