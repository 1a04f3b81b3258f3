#pragma once
// A picture being drawn: a cairo surface whose user space is character space (y up, origin at the
// character's reference point, which sits `origin` away from the canvas centre). Sizes are design units;
// the surface has `scale` pixels to the unit (a measuring canvas draws at 1, whatever is being drawn).
#include "characters/rig/Vec2.h"
#include "common/DrawScale.h"
#include "common/Frame.h"

#include <cairo.h>
#include <string>

namespace assetgen::characters {

class Canvas {
public:
    Canvas(int width, int height, V2 origin = {}, int scale = drawScale());
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    Frame finish(std::string name);

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace assetgen::characters
