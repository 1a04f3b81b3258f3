#pragma once
// PNG files: straight (non-premultiplied) RGBA, as the format wants; cairo converts on write.
#include <cairo.h>

#include <filesystem>

namespace assetgen {

// Writes an ARGB32 surface; aborts the generator on failure (a half-written tree is worse than none).
void writePng(const std::filesystem::path& file, cairo_surface_t* surface);

} // namespace assetgen
