/*
 * Holds one drawing's cairo surface and context from setup until the pixels are turned into a
 * Frame.
 */
#include "characters/paint/Canvas.h"

namespace assetgen::characters {

Canvas::Canvas(int width, int height, V2 origin, int scale)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale)) {
    cairo_surface_set_device_scale(surface_, scale, scale);
    cr_ = cairo_create(surface_);
    // Still y-down here, hence the minus: origin.y 52 on a 200-high canvas puts user zero 48 units
    // below the top.
    cairo_translate(cr_, width / 2.0 + origin.x, height / 2.0 - origin.y);
    cairo_scale(cr_, 1, -1);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Frame Canvas::finish(std::string name) {
    return Frame::fromSurface(std::move(name), surface_);
}

} // namespace assetgen::characters
