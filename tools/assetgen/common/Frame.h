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
    int scale = 1;              // pixels per design unit: width / scale design units wide
    std::vector<uint32_t> argb; // width * height pixels, row by row from the top

    // Copies a finished cairo image surface (format ARGB32); its device scale is the frame's scale.
    static Frame fromSurface(std::string name, cairo_surface_t* surface);
};

} // namespace assetgen
