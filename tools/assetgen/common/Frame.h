#pragma once
// One picture as drawn, before packing: cairo's premultiplied ARGB32, untrimmed.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Frame {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb; // width * height pixels, row by row from the top

    // Copies a finished cairo image surface (format ARGB32).
    static Frame fromSurface(std::string name, cairo_surface_t* surface);
};

} // namespace assetgen
