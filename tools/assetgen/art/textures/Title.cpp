/*
 * Draws text with dripping letters, centred on a point. Letters and drips are gathered into one
 * path, which is copied and replayed as shadow, outline and painted fill, so the layers share one
 * shape. The caller's seed feeds the generator that places and sizes the drips.
 */
#include "art/textures/Title.h"

#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/draw/Text.h"

#include <cmath>

namespace assetgen::art {

namespace {

// Drips hang from the letters' bottom edge: a thin run ending in a round drop.
void appendDrips(cairo_t* cr, std::string_view text, double px, double left, double baseline, double length,
                 Rng& rng) {
    const Typeface& tf = Typeface::instance();
    double x = left;
    for (size_t i = 0; i < text.size(); ++i) {
        const GlyphBox b = tf.glyphBox(text[i], px);
        if (text[i] != ' ') {
            const int n = rng.irange(1, 2);
            for (int k = 0; k < n; ++k) {
                const double dx = x + rng.range(b.xMin + px * 0.08, b.xMax - px * 0.08);
                // At px 100 and length 1 a run is 12 to 42 long; w is half its width, so it is 7
                // to 12 wide.
                const double len = px * rng.range(0.12, 0.42) * length, w = px * rng.range(0.035, 0.06);
                const double top = baseline - px * 0.06;
                roundedRect(cr, dx - w, top - w * 2, 2 * w, len + w * 2, w);
                // Keeps cairo_arc from drawing a line from the current point to the drop.
                cairo_new_sub_path(cr);
                cairo_arc(cr, dx, top + len, w * 1.6, 0, 2 * M_PI);
            }
        }
        x += tf.glyphAdvance(text[i], px);
        if (i + 1 < text.size()) x += tf.kerning(text[i], text[i + 1], px);
    }
}

} // namespace

void drawDrippingText(cairo_t* cr, std::string_view text, double px, double cx, double cy, unsigned seed,
                      const Material& paint, double dripLength) {
    const Typeface& tf = Typeface::instance();
    const double left = cx - tf.advance(text, px) / 2;
    const double baseline = cy + tf.capHeight(px) / 2;
    Rng rng(seed);
    cairo_new_path(cr);
    tf.appendPath(cr, text, px, left, baseline);
    appendDrips(cr, text, px, left, baseline, dripLength, rng);
    // Drips overlap the letters and each other; the even-odd rule would cut holes there.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_path_t* path = cairo_copy_path(cr);
    // A drop shadow, the thick outline, then the shaded red.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, px * 0.04, px * 0.06);
    cairo_append_path(cr, path);
    // The appended path keeps its shifted place after the restore, which only resets the matrix.
    cairo_restore(cr);
    cairo_set_line_width(cr, px * 0.12);
    setColor(cr, hex(0x000000), 0.45);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    // cairo_stroke cleared the path, so the copy is appended again, now unshifted.
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, px * 0.1);
    setColor(cr, palette::outline);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    paintShape(cr, paint, px * 0.05, 0);
    cairo_path_destroy(path);
}

} // namespace assetgen::art
