// What the game draws for a pointer: the crosshair over the field (the system arrow is hidden there) and
// the corner of the bracket round the menu entry the keys or the pad have chosen.
#include "art/draw/Canvas.h"
#include "art/draw/Paint.h"
#include "art/pictures/Pictures.h"

#include <cmath>

namespace assetgen::art {

namespace {

constexpr Rgb kCrosshairLight = palette::flashCore;
constexpr Rgb kCrosshairDot = hex(0xe8322a);
constexpr Rgb kFocusYellow = palette::eyeGlow;
constexpr double kRing = 19; // the crosshair's ring radius

void crosshairPath(cairo_t* cr, double c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, kRing, 0, 2 * M_PI);
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 2 * i, dx = std::cos(a), dy = std::sin(a);
        cairo_move_to(cr, c + 10 * dx, c + 10 * dy);
        cairo_line_to(cr, c + 30 * dx, c + 30 * dy);
    }
}

// A ring with four ticks through it and a red dot where the shot goes: light strokes over one wider dark
// stroke, so the outline runs round everything and reads on the dusk sky as on the ground.
Frame crosshair() {
    const int size = 72;
    const double c = size / 2.0;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    crosshairPath(cr, c);
    cairo_set_line_width(cr, 4.5 + 2 * palette::outlineWidth);
    setColor(cr, palette::outline);
    cairo_stroke(cr);
    crosshairPath(cr, c);
    cairo_set_line_width(cr, 4.5);
    setColor(cr, kCrosshairLight);
    cairo_stroke(cr);
    // The lit upper-left quarter of the ring.
    cairo_arc(cr, c - 0.7, c - 0.7, kRing, M_PI * 1.05, M_PI * 1.45);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, palette::white);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, 4, 0, 2 * M_PI);
    paintFlat(cr, kCrosshairDot, 2.5);
    return canvas.toFrame("hud_crosshair.psd");
}

void cornerPath(cairo_t* cr, double inset, double arm) {
    cairo_move_to(cr, inset, arm);
    cairo_line_to(cr, inset, inset);
    cairo_line_to(cr, arm, inset);
}

// The upper-left corner of the bracket; the game mirrors it for the other three, so it is flat (a lit
// edge would face the wrong way on three of them): a thick yellow angle with the dark outline.
Frame focusCorner() {
    const int size = 46;
    const double inset = 8, arm = 40;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cornerPath(cr, inset, arm);
    cairo_set_line_width(cr, 8 + 2 * palette::outlineWidth);
    setColor(cr, palette::outline);
    cairo_stroke(cr);
    cornerPath(cr, inset, arm);
    cairo_set_line_width(cr, 8);
    setColor(cr, kFocusYellow);
    cairo_stroke(cr);
    return canvas.toFrame("ui_focus_corner.psd");
}

} // namespace

void drawPointerFrames(std::vector<Frame>& out) {
    out.push_back(crosshair());
    out.push_back(focusCorner());
}

} // namespace assetgen::art
