/*
 * Allocates the surface in real pixels and gives it a device scale, so callers keep drawing in
 * design units: a 14 by 14 canvas at scale 2 has 28 by 28 pixels.
 */
#include "art/draw/Canvas.h"

namespace assetgen::art {

Canvas::Canvas(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale)) {
    cairo_surface_set_device_scale(surface_, scale, scale);
    cr_ = cairo_create(surface_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Frame Canvas::toFrame(std::string name) const {
    return Frame::fromSurface(std::move(name), surface_);
}

} // namespace assetgen::art
