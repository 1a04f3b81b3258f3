/*
 * Renders the character frames into one vector and saves them as PNG files named after the frames,
 * then does the same for composite sheets built from that vector.
 */
#include "characters/Characters.h"

#include "characters/review/Review.h"

#include <algorithm>
#include <cairo.h>

namespace assetgen::characters {

namespace {

void writePng(const Frame& f, const std::filesystem::path& file) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.width, f.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Copied row by row because cairo may pad rows, so its stride can exceed width * 4 bytes.
    for (int y = 0; y < f.height; ++y)
        std::copy_n(reinterpret_cast<const unsigned char*>(&f.argb[size_t(y) * f.width]), size_t(f.width) * 4,
                    data + size_t(y) * stride);
    // Cairo has to be told that its pixels were changed directly, or it may use stale content.
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
}

} // namespace

void dumpFrames(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::vector<Frame> frames;
    drawPlayerFrames(frames);
    for (int kind = 1; kind <= 3; ++kind)
        drawZombieFrames(kind, frames);
    for (const Frame& f : frames)
        writePng(f, dir / (f.name + ".png"));
    // Composites for a person: bodies assembled at their pivots, with the hit zones drawn.
    for (const Frame& sheet : reviewSheets(frames))
        writePng(sheet, dir / (sheet.name + ".png"));
}

} // namespace assetgen::characters
