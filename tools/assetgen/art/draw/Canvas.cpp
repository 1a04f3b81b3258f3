/*
 * Creates an ARGB32 image surface with a context that starts with round joins and caps, and
 * releases the context before the surface it draws on.
 */
#include "art/draw/Canvas.h"

namespace assetgen::art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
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
