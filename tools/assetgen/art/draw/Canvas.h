/*
 * Copying is disabled because two owners would destroy the same cairo objects twice.
 */
#pragma once
// A cairo image surface and its context, owned together.
#include "common/Frame.h"

#include <cairo.h>

#include <string>

namespace assetgen::art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    Frame toFrame(std::string name) const;

private:
    int width_, height_;
    // Must stay declared before cr_: members are initialised in declaration order, and the context
    // is created from this surface.
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace assetgen::art
