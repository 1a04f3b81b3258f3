/*
 * Turns polygons into cairo calls. A piece is stroked first and filled second, so the fill hides
 * the inner half of the line; shading then clips to the shape and paints the slivers that a
 * shifted copy leaves free. All of it goes through one borrowed context, whose transform and clip
 * last until the caller restores them.
 */
#include "characters/paint/Painter.h"

#include <algorithm>

namespace assetgen::characters {

void Painter::path(const Poly& shape) {
    cairo_new_path(cr_);
    // An empty shape leaves an empty path, so the fill or stroke that follows draws nothing.
    if (shape.empty()) return;
    cairo_move_to(cr_, shape[0].x, shape[0].y);
    for (size_t i = 1; i < shape.size(); ++i)
        cairo_line_to(cr_, shape[i].x, shape[i].y);
    cairo_close_path(cr_);
}

V2 Painter::towardsLight(double distance) const {
    // Device space is y-down: the upper left is (-1, -1) there.
    double dx = -distance * 0.7071, dy = -distance * 0.7071;
    // Undoes the current rotation and y flip. Unrotated with y up, distance 10 gives about (-7.07,
    // 7.07).
    cairo_device_to_user_distance(cr_, &dx, &dy);
    return {dx, dy};
}

void Painter::rimOutside(const Poly& shape, V2 shift, Rgb colour) {
    // Paints the part of the (clipped) shape that its shifted copy leaves uncovered.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const V2& v : shape) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    path(translated(shape, shift));
    cairo_rectangle(cr_, x0 - 50, y0 - 50, x1 - x0 + 100, y1 - y0 + 100);
    // With the even-odd rule the box is filled except where the shifted copy lies. The caller must
    // have clipped to the shape, or the whole box would show.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(colour);
    cairo_fill(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

void Painter::shaded(const Piece& p) {
    cairo_save(cr_);
    path(p.shape);
    setColour(p.material.base);
    // Keeps the path alive so that the clip can use it.
    cairo_fill_preserve(cr_);
    cairo_clip(cr_);
    if (p.shade > 0) {
        // Moving the copy towards the light bares the lower right for the shadow; the next call
        // moves it the other way for the highlight. That band is 0.4 of the depth, held to 1.5..3:
        // depth 5 gives 2, depth 8 gives 3.
        rimOutside(p.shape, towardsLight(p.shade), p.material.shade);
        rimOutside(p.shape, towardsLight(-std::clamp(p.shade * 0.4, 1.5, 3.0)), p.material.light);
    }
    cairo_restore(cr_);
}

void Painter::outline(const Poly& shape, double width) {
    path(shape);
    setColour(palette::outline);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Painter::piece(const Piece& p) {
    outline(p.shape);
    shaded(p);
}

void Painter::merged(const std::vector<Piece>& parts) {
    for (const Piece& p : parts)
        outline(p.shape);
    for (const Piece& p : parts)
        shaded(p);
}

void Painter::flat(const Poly& shape, Rgb colour, double alpha) {
    path(shape);
    setColour(colour, alpha);
    cairo_fill(cr_);
}

void Painter::stroke(const std::vector<V2>& pts, Rgb colour, double width, double alpha) {
    if (pts.size() < 2) return;
    cairo_new_path(cr_);
    cairo_move_to(cr_, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i)
        cairo_line_to(cr_, pts[i].x, pts[i].y);
    setColour(colour, alpha);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Painter::glow(V2 c, double r, Rgb colour, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_new_path(cr_);
    cairo_arc(cr_, c.x, c.y, r, 0, 2 * kPi);
    cairo_set_source(cr_, g);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
}

// Narrows the current clip and cannot widen it again, so wrap the call in save() and restore().
void Painter::clip(const Poly& shape) {
    path(shape);
    cairo_clip(cr_);
}

void Painter::place(V2 to, double degrees) {
    // Translating first means `to` is read in the axes before the turn.
    cairo_translate(cr_, to.x, to.y);
    cairo_rotate(cr_, rad(degrees));
}

} // namespace assetgen::characters
