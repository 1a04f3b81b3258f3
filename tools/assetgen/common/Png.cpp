#include "common/Png.h"

#include <cstdio>
#include <cstdlib>

namespace assetgen {

void writePng(const std::filesystem::path& file, cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
        std::exit(1);
    }
}

} // namespace assetgen
