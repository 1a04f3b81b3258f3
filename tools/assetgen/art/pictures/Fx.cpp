// Pellet and its streak, grenade, blood, muzzle flash and spent shell.
#include "art/draw/Canvas.h"
#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/pictures/Icons.h"
#include "art/pictures/Pictures.h"

#include <cmath>

namespace assetgen::art {

namespace {

// Both blood pictures: lit a little from the upper left, with a dark rim.
void paintBlood(cairo_t* cr) {
    paintShape(cr, {palette::blood, mix(palette::blood, palette::white, 0.3), palette::bloodDark}, 2.0, 2.0);
}

// A pellet: a hot bright dot with a thin dark rim so it reads against the sky.
Frame pellet() {
    Canvas c(14, 14);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 7, 7, 4.6, 0, 2 * M_PI);
    setColor(cr, palette::outline, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::flashEdge);
    cairo_fill(cr);
    cairo_arc(cr, 6.2, 6.2, 3.0, 0, 2 * M_PI);
    setColor(cr, palette::flashCore);
    cairo_fill(cr);
    cairo_arc(cr, 5.6, 5.6, 1.3, 0, 2 * M_PI);
    setColor(cr, palette::white);
    cairo_fill(cr);
    return c.toFrame("bullet.psd");
}

// The streak trails left of the pellet (anchored at its right end): fades in from the tail.
Frame streak() {
    Canvas c(120, 6);
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 120, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.76, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 0.96, 0.76, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.95, 0.9);
    cairo_move_to(cr, 0, 3);
    cairo_line_to(cr, 116, 0.8);
    cairo_curve_to(cr, 120, 0.8, 120, 5.2, 116, 5.2);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return c.toFrame("fx_bullet.psd");
}

Frame grenade() {
    Canvas c(32, 38);
    drawGrenadeIcon(c.cr(), 15, 19, 34);
    return c.toFrame("grenade.psd");
}

Frame bloodDrop() {
    Canvas c(16, 16);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 8, 8, 6, 0, 2 * M_PI);
    paintBlood(cr);
    return c.toFrame("fx_blooddrop.psd");
}

// Head on the right, tail to the left: it flies head first along its rotation. Drops and stains are this
// picture squeezed to a third of its width, so the head is a wide oval (round once squeezed) and the tail
// swells out of it rather than thinning to a spike, which squeezed would read as a wedge.
Frame bloodStreak() {
    Canvas c(48, 16);
    cairo_t* cr = c.cr();
    const double tip = 1.5, widest = 29, right = 46.5, top = 1.4, bottom = 14.6, mid = 8, k = 0.5523;
    const double rx = right - widest, ry = mid - top;
    cairo_move_to(cr, tip, mid);
    cairo_curve_to(cr, 6, 5.6, 13, top, widest, top);
    cairo_curve_to(cr, widest + k * rx, top, right, mid - k * ry, right, mid);
    cairo_curve_to(cr, right, mid + k * ry, widest + k * rx, bottom, widest, bottom);
    cairo_curve_to(cr, 13, bottom, 6, 10.4, tip, mid);
    cairo_close_path(cr);
    paintBlood(cr);
    return c.toFrame("fx_bloodstreak.psd");
}

// The flash grows from its left edge (the muzzle); top and bottom differ so a flip changes its look.
Frame muzzleFlash() {
    const int w = 120, h = 64;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Rng rng(7);
    auto burst = [&](double reach, double spread, Rgb colour, double alpha) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h / 2.0);
        const int spikes = 9;
        for (int i = 0; i <= spikes; ++i) {
            const double t = double(i) / spikes; // 0 = top side, 1 = bottom side
            const double a = (t - 0.5) * spread * (t < 0.5 ? 1.15 : 0.85);
            const double len =
                reach * (i % 2 ? 0.55 : 1.0) * (1 - 0.55 * std::abs(t - 0.5)) * rng.range(0.85, 1.1);
            cairo_line_to(cr, std::cos(a) * len, h / 2.0 + std::sin(a) * len);
        }
        cairo_close_path(cr);
        setColor(cr, colour, alpha);
        cairo_fill(cr);
    };
    burst(118, 1.5, palette::flashEdge, 0.95);
    burst(88, 1.2, hex(0xffc94a), 1);
    burst(58, 0.9, palette::flashCore, 1);
    ellipse(cr, 14, h / 2.0, 14, 9);
    setColor(cr, palette::white);
    cairo_fill(cr);
    // Two sparks.
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, rng.range(60, 112), rng.range(12, 52), rng.range(1.2, 2.4), 0, 2 * M_PI);
        setColor(cr, palette::flashCore);
        cairo_fill(cr);
    }
    return c.toFrame("fx_shotgun.psd");
}

Frame spentShell() {
    Canvas c(16, 30);
    drawShellIcon(c.cr(), 8, 15, 26);
    return c.toFrame("shotgun_shell.psd");
}

} // namespace

void drawFxFrames(std::vector<Frame>& out) {
    out.push_back(pellet());
    out.push_back(streak());
    out.push_back(grenade());
    out.push_back(bloodDrop());
    out.push_back(bloodStreak());
    out.push_back(muzzleFlash());
    out.push_back(spentShell());
}

} // namespace assetgen::art
