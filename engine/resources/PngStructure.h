#pragma once
// Checks a PNG file's chunk structure before it goes to the decoder: the decoder does not stop at the end
// of a cut file (it keeps reading chunks that are not there), so it only ever sees files that hold
// together. Internal to the image loader; the fuzz harness uses the CRC to make mutated files pass it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Signature; every chunk whole inside the file with a matching CRC; IHDR first and sane (sides
// 1..maxSide, at most maxPixels, a valid depth and colour type); a palette before the data of paletted
// images; IDAT data enough for the image at deflate's best ratio; IEND. False with the reason in `error`
// otherwise.
bool checkPngStructure(const uint8_t* data, size_t size, uint32_t maxSide, uint64_t maxPixels,
                       std::string& error);

// The CRC-32 that PNG chunks carry (over the chunk type and data).
uint32_t pngCrc(const uint8_t* data, size_t size);

} // namespace engine
