#pragma once
// A cairo image surface and its context, owned together. Sizes are design units; the surface is
// drawScale() times larger in pixels, its device scale set so that drawing and painting it as a source
// happen in design units.
#include "common/Frame.h"

#include "common/DrawScale.h"

#include <cairo.h>

#include <string>

namespace assetgen::art {

class Canvas {
public:
    Canvas(int width, int height, int scale = drawScale());
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }

    Frame toFrame(std::string name) const;

private:
    int width_, height_, scale_;
    // Must stay declared before cr_: members are initialised in declaration order, and the context
    // is created from this surface.
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace assetgen::art
