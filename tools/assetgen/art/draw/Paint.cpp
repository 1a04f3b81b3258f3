/*
 * Adds shapes to a cairo path and paints them in layers. The shape helpers only extend the path,
 * so a caller can combine several before painting. Both fill functions leave the outline to
 * strokeOutline and call it last, so the line lies over the edge of the fill.
 */
#include "art/draw/Paint.h"

#include <cmath>

namespace assetgen::art {

void paintShape(cairo_t* cr, const Material& m, double shade, double outline) {
    // Clipping and filling both clear the path, so a copy is kept and appended again for each
    // pass.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);

    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    setColor(cr, m.light);
    cairo_paint(cr);
    // Base tone everywhere but a crescent toward the light.
    cairo_save(cr);
    cairo_translate(cr, shade * 0.8, shade * 0.8);
    // Points are transformed as they are added, so the copy stays shifted after the restore: a
    // shade of 10 moves it 8 units right and down.
    cairo_append_path(cr, path);
    cairo_restore(cr);
    setColor(cr, m.base);
    cairo_fill(cr);
    // Shadow where the shape, moved toward the light, no longer covers it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    // Even-odd filling leaves the rectangle minus the shifted shape. The margin makes the
    // rectangle enclose the whole clip, which trims the excess.
    cairo_rectangle(cr, x1 - 1, y1 - 1, x2 - x1 + 2, y2 - y1 + 2);
    cairo_save(cr);
    cairo_translate(cr, -shade, -shade);
    cairo_append_path(cr, path);
    cairo_restore(cr);
    setColor(cr, m.dark);
    cairo_fill(cr);
    cairo_restore(cr);

    if (outline > 0) {
        cairo_append_path(cr, path);
        strokeOutline(cr, outline);
    }
    cairo_path_destroy(path);
}

void paintFlat(cairo_t* cr, Rgb fill, double outline, double alpha) {
    // Alpha applies to the fill alone; the outline is stroked opaque.
    setColor(cr, fill, alpha);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        strokeOutline(cr, outline);
    } else {
        cairo_fill(cr);
    }
}

void strokeOutline(cairo_t* cr, double width, Rgb colour) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, colour);
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps the corner arcs from overlapping: a 20 by 10 box with r 8 gets r 5.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Neither radius may be zero, as cairo rejects such a scale. Restoring before any stroke keeps
    // the line width even.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double a = rotation + M_PI * i / points - M_PI / 2;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    // Short arrows get a shorter head so that some shaft remains: at width 10, length 100 gives 22
    // and length 20 gives 11.
    const double head = std::min(len * 0.55, width * 2.2);
    const double bx = x1 - ux * head, by = y1 - uy * head;
    const double hw = width / 2, hh = width * 1.15;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + nx * hw, y0 + ny * hw);
    cairo_line_to(cr, bx + nx * hw, by + ny * hw);
    cairo_line_to(cr, bx + nx * hh, by + ny * hh);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, bx - nx * hh, by - ny * hh);
    cairo_line_to(cr, bx - nx * hw, by - ny * hw);
    cairo_line_to(cr, x0 - nx * hw, y0 - ny * hw);
    cairo_close_path(cr);
}

} // namespace assetgen::art
