/*
 * Copies a cairo image surface into a Frame whose rows are packed without padding.
 */
#include "common/Frame.h"

#include <cstring>

namespace assetgen {

Frame Frame::fromSurface(std::string name, cairo_surface_t* surface) {
    // Pending drawing must reach the surface's memory before it is read directly.
    cairo_surface_flush(surface);
    Frame f;
    f.name = std::move(name);
    f.width = cairo_image_surface_get_width(surface);
    f.height = cairo_image_surface_get_height(surface);
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(surface, &sx, &sy);
    f.scale = int(sx);
    f.argb.resize(size_t(f.width) * size_t(f.height));
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo's stride can exceed width * 4, so each row is copied separately.
    for (int y = 0; y < f.height; ++y)
        std::memcpy(&f.argb[size_t(y) * size_t(f.width)], data + size_t(y) * size_t(stride),
                    size_t(f.width) * 4);
    return f;
}

} // namespace assetgen
