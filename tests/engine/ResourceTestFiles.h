#pragma once
// Small fixtures for the resource and store tests: files written into a temporary folder
// (tests/support/TempFolder.h).
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testfiles {

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the data is written out before
    // a caller reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A PNG whose pixel (x, y) (y down) is `pixel(x, y)` as 0xRRGGBBAA.
template <class F> void writePng(const std::string& path, int w, int h, F pixel) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = pixel(x, y);
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // Written byte by byte, 0x11223344 is stored as 11 22 33 44 whatever the machine's
            // byte order.
            p[0] = uint8_t(c >> 24), p[1] = uint8_t(c >> 16), p[2] = uint8_t(c >> 8), p[3] = uint8_t(c);
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

inline void writeSolidPng(const std::string& path, int w, int h, uint32_t rgba = 0xffffffff) {
    writePng(path, w, h, [rgba](int, int) { return rgba; });
}

} // namespace testfiles
