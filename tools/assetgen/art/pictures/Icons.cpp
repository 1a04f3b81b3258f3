/*
 * Draws small icons with cairo from stacked shapes, painted back to front so that later pieces
 * cover the joins of earlier ones. Offsets and sizes are fractions of the size passed in, with
 * lower limits on many line widths so that thin strokes survive at small sizes. Each draw function
 * first empties the current path, then builds a shape and hands it to paintShape or strokes and
 * fills it directly. They draw through the caller's transform, so an icon can be rotated from
 * outside, and they leave colour and line width changed on the shared context.
 */
#include "art/pictures/Icons.h"

#include "art/draw/Paint.h"

#include <cmath>

namespace assetgen::art {

namespace {

// The colour is switched before material builds on it, so whatever material derives follows the
// empty look too.
Material maybeEmpty(Rgb c, bool empty) {
    return material(empty ? desaturate(c, 0.85, 0.45) : c);
}

} // namespace

// Layout runs down from top: hull to 0.7 h, then brass, then a rim 0.1 h wider than the hull. With
// h 54 and cy 30, top is 3, w is 23.76 and hullEnd is 40.8.
void drawShellIcon(cairo_t* cr, double cx, double cy, double h, bool empty) {
    const double w = 0.44 * h, top = cy - h / 2, hullEnd = top + 0.7 * h;
    // Plastic hull with a rounded crimp.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, hullEnd);
    cairo_line_to(cr, cx - w / 2, top + w * 0.35);
    // Both control points lie on top, but the curve peaks 0.0875 w below it, which is why the
    // folds can start at 0.12 w and stay on the plastic.
    cairo_curve_to(cr, cx - w / 2, top, cx + w / 2, top, cx + w / 2, top + w * 0.35);
    cairo_line_to(cr, cx + w / 2, hullEnd);
    cairo_close_path(cr);
    paintShape(cr, maybeEmpty(palette::shellRed, empty), w * 0.22);
    // Crimp folds.
    cairo_set_line_width(cr, std::max(1.0, h * 0.03));
    setColor(cr, palette::outline, 0.55);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * w * 0.2, top + w * 0.12);
        cairo_line_to(cr, cx + i * w * 0.14, top + w * 0.42);
    }
    cairo_stroke(cr);
    // Brass head with its rim.
    cairo_new_path(cr);
    // Starts 0.02 h above hullEnd so the brass overlaps the hull and hides its flat lower edge.
    roundedRect(cr, cx - w / 2, hullEnd - 0.02 * h, w, 0.2 * h, 0.03 * h);
    paintShape(cr, maybeEmpty(palette::brass, empty), w * 0.18);
    cairo_new_path(cr);
    roundedRect(cr, cx - w / 2 - 0.05 * h, cy + h / 2 - 0.1 * h, w + 0.1 * h, 0.09 * h, 0.03 * h);
    paintShape(cr, maybeEmpty(palette::brass, empty), w * 0.1);
}

// Appends a closed heart to the current path and paints nothing, so the caller clears the path
// before and fills or clips after. The height is 0.9 w, centred on cy: w 48 gives 43.2, with the
// point 21.6 below cy.
void heartPath(cairo_t* cr, double cx, double cy, double w) {
    const double h = w * 0.9, top = cy - h / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top + h * 0.27);
    // The controls beside the lobe's outer end share its x, which keeps the side vertical and
    // smooth where the two curves meet. The other half mirrors these numbers, so change both
    // together.
    cairo_curve_to(cr, cx - w * 0.08, top - h * 0.05, cx - w * 0.5, top - h * 0.02, cx - w * 0.5,
                   top + h * 0.32);
    cairo_curve_to(cr, cx - w * 0.5, top + h * 0.62, cx - w * 0.18, top + h * 0.78, cx, top + h);
    cairo_curve_to(cr, cx + w * 0.18, top + h * 0.78, cx + w * 0.5, top + h * 0.62, cx + w * 0.5,
                   top + h * 0.32);
    cairo_curve_to(cr, cx + w * 0.5, top - h * 0.02, cx + w * 0.08, top - h * 0.05, cx, top + h * 0.27);
    cairo_close_path(cr);
}

void drawHeart(cairo_t* cr, double cx, double cy, double w, bool empty) {
    cairo_new_path(cr);
    heartPath(cr, cx, cy, w);
    paintShape(cr, maybeEmpty(hex(0xe0252f), empty), w * 0.12);
    // A glint on the upper left lobe.
    ellipse(cr, cx - w * 0.25, cy - w * 0.2, w * 0.09, w * 0.06);
    setColor(cr, palette::white, empty ? 0.25 : 0.85);
    cairo_fill(cr);
}

void drawGrenadeIcon(cairo_t* cr, double cx, double cy, double h) {
    // The body sits 0.13 h below the centre to leave room for the fuse, and its bottom lands at cy
    // + 0.49 h.
    const double r = 0.36 * h, by = cy + 0.13 * h;
    const Material steel = material(hex(0x6d7480));
    // Lever along the right side, behind the body.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 0.05 * h, cy - 0.34 * h);
    cairo_curve_to(cr, cx + 0.32 * h, cy - 0.36 * h, cx + 0.46 * h, cy - 0.12 * h, cx + 0.40 * h,
                   by + 0.08 * h);
    cairo_line_to(cr, cx + 0.30 * h, by + 0.02 * h);
    cairo_curve_to(cr, cx + 0.33 * h, cy - 0.12 * h, cx + 0.25 * h, cy - 0.26 * h, cx + 0.05 * h,
                   cy - 0.26 * h);
    cairo_close_path(cr);
    paintShape(cr, steel, h * 0.03, std::max(1.5, h * 0.05));
    // Pineapple body.
    cairo_new_path(cr);
    ellipse(cr, cx, by, r * 0.92, r);
    paintShape(cr, material(palette::grenadeGreen), r * 0.3, std::max(1.5, h * 0.05));
    // The grooves run past the body (1.1 r tall, r to each side), so they are clipped to its
    // ellipse. The restore lifts the clip again; without it the fuse head and ring would be cut
    // off too.
    cairo_save(cr);
    ellipse(cr, cx, by, r * 0.92, r);
    cairo_clip(cr);
    cairo_set_line_width(cr, std::max(1.0, h * 0.035));
    setColor(cr, palette::outline, 0.6);
    for (int i = -1; i <= 1; ++i) {
        ellipse(cr, cx + i * r * 0.55, by, r * 0.25, r * 1.1);
        cairo_stroke(cr);
    }
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx - r, by + i * r * 0.5);
        cairo_line_to(cr, cx + r, by + i * r * 0.5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Fuse head and the pin ring.
    cairo_new_path(cr);
    roundedRect(cr, cx - 0.13 * h, cy - 0.36 * h, 0.26 * h, 0.16 * h, 0.03 * h);
    paintShape(cr, steel, h * 0.04, std::max(1.5, h * 0.05));
    cairo_new_path(cr);
    cairo_arc(cr, cx - 0.2 * h, cy - 0.32 * h, 0.09 * h, 0, 2 * M_PI);
    // The wide dark stroke keeps the path for a narrower light one, leaving a dark edge on both
    // sides. Both lower limits take over below h 30, so the edge never gets thinner than 0.9.
    cairo_set_line_width(cr, std::max(3.0, h * 0.1));
    setColor(cr, palette::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, std::max(1.2, h * 0.04));
    setColor(cr, hex(0xc9ccd1));
    cairo_stroke(cr);
}

void drawSkull(cairo_t* cr, double cx, double cy, double w) {
    const Material bone = material(hex(0xe8dfc6));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - w * 0.08, w * 0.42, 0, 2 * M_PI);
    // Joins the cranium's path, so skull and jaw are painted as one shape. The circle ends at cy +
    // 0.34 w and the jaw at cy + 0.42 w.
    roundedRect(cr, cx - w * 0.26, cy + w * 0.12, w * 0.52, w * 0.3, w * 0.08);
    paintShape(cr, bone, w * 0.08, std::max(1.5, w * 0.06));
    setColor(cr, palette::outline);
    // No new path is begun here, so paintShape must have used up the skull's path, or this fill
    // would cover the whole face.
    ellipse(cr, cx - w * 0.17, cy - w * 0.04, w * 0.12, w * 0.13);
    ellipse(cr, cx + w * 0.17, cy - w * 0.04, w * 0.12, w * 0.13);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy + w * 0.08);
    cairo_line_to(cr, cx - w * 0.06, cy + w * 0.18);
    cairo_line_to(cr, cx + w * 0.06, cy + w * 0.18);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.0, w * 0.04));
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * w * 0.1, cy + w * 0.27);
        cairo_line_to(cr, cx + i * w * 0.1, cy + w * 0.4);
    }
    cairo_stroke(cr);
}

void drawPadlock(cairo_t* cr, double cx, double cy, double h) {
    const double w = 0.8 * h, bodyTop = cy - 0.05 * h;
    // Shackle: a thick arc with its outline.
    cairo_new_path(cr);
    // With y pointing down, the sweep from pi to 2 pi passes over the top. Flat caps end the legs
    // at bodyTop, where the body is then painted over their outline.
    cairo_arc(cr, cx, bodyTop, w * 0.3, M_PI, 2 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, h * 0.16);
    setColor(cr, palette::outline);
    cairo_stroke_preserve(cr);
    // Metal shows only while 0.16 h exceeds twice outlineWidth; a smaller padlock gets a plain
    // dark arch.
    cairo_set_line_width(cr, h * 0.16 - 2 * palette::outlineWidth);
    setColor(cr, hex(0xb9bec6));
    cairo_stroke(cr);
    // The cap outlives this call, and it is set to round whatever the caller had before.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Body.
    cairo_new_path(cr);
    roundedRect(cr, cx - w / 2, bodyTop, w, 0.55 * h, h * 0.08);
    paintShape(cr, material(hex(0xd9a62e)), h * 0.08);
    // Keyhole.
    setColor(cr, palette::outline);
    cairo_arc(cr, cx, bodyTop + 0.22 * h, h * 0.07, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, cx - h * 0.04, bodyTop + 0.24 * h);
    cairo_line_to(cr, cx + h * 0.04, bodyTop + 0.24 * h);
    cairo_line_to(cr, cx + h * 0.06, bodyTop + 0.42 * h);
    cairo_line_to(cr, cx - h * 0.06, bodyTop + 0.42 * h);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawMusicNote(cairo_t* cr, double cx, double cy, double h, Rgb colour) {
    const double w = 0.8 * h;
    const double lx = cx - w * 0.32, rx = cx + w * 0.38, top = cy - h * 0.45;
    cairo_new_path(cr);
    // Beam, stems, heads as one shape so the outline runs round all of it.
    cairo_move_to(cr, lx, top + h * 0.12);
    cairo_line_to(cr, rx, top);
    cairo_line_to(cr, rx, top + h * 0.16);
    cairo_line_to(cr, lx + h * 0.08, top + h * 0.27);
    cairo_line_to(cr, lx + h * 0.08, cy + h * 0.28);
    cairo_line_to(cr, lx, cy + h * 0.28);
    cairo_close_path(cr);
    cairo_move_to(cr, rx - h * 0.08, top + h * 0.05);
    cairo_line_to(cr, rx, top + h * 0.05);
    cairo_line_to(cr, rx, cy + h * 0.16);
    cairo_line_to(cr, rx - h * 0.08, cy + h * 0.16);
    cairo_close_path(cr);
    cairo_save(cr);
    // Points are transformed as they are added, so the head stays tilted after the restore while
    // the outline is drawn in the untilted space.
    cairo_translate(cr, lx - w * 0.1, cy + h * 0.3);
    cairo_rotate(cr, -0.4);
    ellipse(cr, 0, 0, h * 0.17, h * 0.12);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, rx - w * 0.1, cy + h * 0.18);
    cairo_rotate(cr, -0.4);
    ellipse(cr, 0, 0, h * 0.17, h * 0.12);
    cairo_restore(cr);
    // Stems, beam and heads overlap. Under the winding rule, pieces running the same way round
    // merge, where even-odd would punch holes in the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paintShape(cr, material(colour), h * 0.05, std::max(2.0, h * 0.05));
}

// Unlike the centred icons, this hangs from the fingertip: y is the top edge and x the finger's
// axis. With h 100 the shapes reach from about 23 left of x to 41 right, and the cuff ends at y +
// 100.
void drawTapHand(cairo_t* cr, double x, double y, double h) {
    const Material glove = material(hex(0xf4f1ea));
    const double f = h * 0.2; // finger width
    cairo_new_path(cr);
    // Index finger, then the fist below it.
    roundedRect(cr, x - f / 2, y, f, h * 0.55, f / 2);
    paintShape(cr, glove, f * 0.25);
    cairo_new_path(cr);
    // Begins at 0.38 h, above the finger's end at 0.55 h, so the fist covers the finger's rounded
    // base.
    roundedRect(cr, x - f * 0.7, y + h * 0.38, h * 0.55, h * 0.5, h * 0.14);
    paintShape(cr, glove, f * 0.3);
    cairo_new_path(cr);
    ellipse(cr, x - f * 0.75, y + h * 0.6, f * 0.42, f * 0.7);
    paintShape(cr, glove, f * 0.2);
    // Knuckle lines.
    cairo_set_line_width(cr, std::max(1.5, h * 0.025));
    setColor(cr, palette::outline);
    for (int i = 1; i <= 2; ++i) {
        cairo_move_to(cr, x + f * 0.55 + (i - 1) * f * 0.55, y + h * 0.42);
        cairo_line_to(cr, x + f * 0.55 + (i - 1) * f * 0.55, y + h * 0.56);
    }
    cairo_stroke(cr);
    // The cuff.
    cairo_new_path(cr);
    roundedRect(cr, x - f * 0.55, y + h * 0.84, h * 0.5, h * 0.16, h * 0.04);
    paintShape(cr, material(hex(0xc8702e)), f * 0.2);
}

} // namespace assetgen::art
