#pragma once
// Decodes image files into RGBA8 pixels: PNG (through SDL_image) and PVR version 3 with uncompressed
// RGBA8888 pixels. Anything else is refused with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Returns false and fills `error` when the file is missing, unreadable or of an unsupported kind.
bool loadImageFile(const std::string& path, DecodedImage& out, std::string& error);
// A PNG is decoded only when its chunk structure holds (see PngStructure.h).
bool decodePng(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);
bool decodePvr(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);

} // namespace engine
