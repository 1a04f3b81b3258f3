#pragma once
// PVR version 3 textures, uncompressed RGBA8888 with straight alpha, rows from the top.
#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace assetgen {

constexpr uint32_t kPvrVersion = 0x03525650;
constexpr uint64_t kPvrFormatRgba8888 = 0x0808080861626772ull; // 'r','g','b','a' then 8,8,8,8
constexpr size_t kPvrHeaderSize = 52;

void writePvr(const std::filesystem::path& file, cairo_surface_t* surface);
// Reads a file written by writePvr back into a premultiplied ARGB32 surface (for review pictures);
// null when the file is not such a texture.
cairo_surface_t* readPvr(const std::filesystem::path& file);

} // namespace assetgen
