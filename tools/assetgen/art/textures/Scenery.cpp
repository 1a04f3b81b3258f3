/*
 * Paints the building blocks of the backgrounds straight onto a caller's cairo context: skies,
 * ridges, ground, graves, trees, buildings, fire, smoke and sign boards. Objects stand on a base
 * line and grow upwards, towards smaller y. Where shapes vary at random, a local generator is
 * seeded from an argument or, for the moon, from its position, so the order of draws inside a
 * function shapes its result. The routines build on the context's current path, expect it to be
 * empty on entry, and change its colour and line width without putting them back.
 */
#include "art/textures/Scenery.h"

#include "art/draw/Paint.h"
#include "art/draw/Rng.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art {

void verticalGradient(cairo_t* cr, double x, double y, double w, double h,
                      const std::vector<GradientStop>& stops) {
    // Both ends share x = 0, so colour changes only with y. Stops are fractions of h: 0 at the
    // top, 1 at the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const GradientStop& s : stops)
        cairo_pattern_add_color_stop_rgb(g, s.at, s.colour.r, s.colour.g, s.colour.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void stars(cairo_t* cr, double w, double h, int count, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Multiplying two draws crowds the stars towards the top: the average height is 0.5 * 0.65
        // = 0.325 of h instead of one half.
        const double x = rng.range(0, w), y = rng.range(0, h) * rng.range(0.3, 1.0);
        const double r = rng.chance(0.1) ? 1.8 : rng.range(0.6, 1.2);
        // Stars also dim on the way down, by a factor from 1 at the top to 0.3 at h. All draws for
        // a star happen before the skip below, so a skipped star doesn't alter the ones after it.
        const double alpha = rng.range(0.35, 0.95) * (1 - y / h * 0.7);
        // The top row stays plain sky: a screen taller than the picture stretches it upwards.
        if (y < (r > 1.5 ? 5 : r) + 2) continue;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setColor(cr, hex(0xfff6dc), alpha);
        cairo_fill(cr);
        // Only the one-in-ten stars of radius 1.8 pass. Their arms are 5 pixels long, which is why
        // the skip above asks for more headroom for them.
        if (r > 1.5) { // a little twinkle cross
            cairo_set_line_width(cr, 1);
            setColor(cr, hex(0xfff6dc), 0.5);
            cairo_move_to(cr, x - 5, y);
            cairo_line_to(cr, x + 5, y);
            cairo_move_to(cr, x, y - 5);
            cairo_line_to(cr, x, y + 5);
            cairo_stroke(cr);
        }
    }
}

void moon(cairo_t* cr, double x, double y, double r, Rgb colour, double glowAlpha) {
    // The glow is strongest at 0.8 r, hidden under the disc, and fades out at 3.2 r; a moon of
    // radius 74 shines out to about 237 pixels.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r * 0.8, x, y, r * 3.2);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, glowAlpha);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r * 3.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    paintShape(cr, material(colour), r * 0.12, 3);
    // The spots are seeded from the position, so moving the moon rearranges them. x * 7 + y must
    // not be negative, because converting a negative double to an unsigned type is undefined.
    Rng rng(uint64_t(x * 7 + y));
    for (int i = 0; i < 6; ++i) {
        // A spot's centre lies at most 0.65 r out and its size is at most 0.16 r, together 0.81 r,
        // so it can't cross the rim.
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0.1, 0.65) * r;
        ellipse(cr, x + std::cos(a) * d, y + std::sin(a) * d, r * rng.range(0.07, 0.16),
                r * rng.range(0.06, 0.13));
        setColor(cr, mix(colour, palette::shadowTint, 0.25), 0.7);
        cairo_fill(cr);
    }
}

void ridge(cairo_t* cr, double w, double y0, double amplitude, double bottom, Rgb colour, uint64_t seed) {
    Rng rng(seed);
    const double p1 = rng.range(0, 6.3), p2 = rng.range(0, 6.3), p3 = rng.range(0, 6.3);
    // One slow, one medium and one fast wave make hills, humps and roughness. The frequencies
    // aren't whole numbers, so the two ends of a ridge generally don't meet if it is tiled.
    const double f1 = rng.range(1.5, 2.5), f2 = rng.range(4, 6), f3 = rng.range(11, 15);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, bottom);
    // Running 8 pixels past w makes the outline reach the right edge even when w isn't a multiple
    // of 8.
    for (double x = 0; x <= w + 8; x += 8) {
        const double t = x / w * 2 * M_PI;
        // The weights add up to 0.5, so v stays within 0 and 1 and the outline between y0 and y0 +
        // amplitude. With 440 and 110 no peak rises above 440 and no dip sinks below 550.
        const double v =
            0.5 + 0.3 * std::sin(f1 * t + p1) + 0.14 * std::sin(f2 * t + p2) + 0.06 * std::sin(f3 * t + p3);
        cairo_line_to(cr, x, y0 + amplitude * (1 - v));
    }
    cairo_line_to(cr, w + 8, bottom);
    cairo_close_path(cr);
    setColor(cr, colour);
    cairo_fill(cr);
}

void cloudBank(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double alpha, uint64_t seed) {
    Rng rng(seed);
    cairo_new_path(cr);
    // One puff per 1.2 heights of width: 520 by 40 gives 10. The minimum of 3 also keeps n - 1
    // below from being zero.
    const int n = std::max(3, int(w / (h * 1.2)));
    for (int i = 0; i < n; ++i) {
        const double cx = x + w * (i + 0.5) / n + rng.range(-h * 0.3, h * 0.3);
        // Puffs shrink towards the ends: the size factor is 1 in the middle and 0.75 at the first
        // and last.
        const double r = h * rng.range(0.45, 0.8) * (1 - 0.5 * std::abs(double(i) / (n - 1) - 0.5));
        ellipse(cr, cx, y + h * 0.6 - r * 0.4, r * 1.6, r);
    }
    // A flat strip ties the puffs together along their lower part.
    roundedRect(cr, x, y + h * 0.45, w, h * 0.4, h * 0.2);
    // Puffs and strip overlap within one path. Winding keeps overlaps filled where the even-odd
    // rule could punch holes, and the single fill keeps the alpha even.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, colour, alpha);
    cairo_fill(cr);
}

void groundBand(cairo_t* cr, double w, double top, double bottom, const GroundStyle& s) {
    Rng rng(s.seed);
    verticalGradient(cr, 0, top, w, bottom - top, {{0, s.far}, {1, s.near}});
    // Bands that widen toward the viewer: depth at a glance without any tall shape.
    double y = top + 6, step = 7;
    int i = 0;
    while (y < bottom) {
        const double t = (y - top) / (bottom - top);
        const double hband = step * 0.45;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= w + 32; x += 32)
            cairo_line_to(cr, x, y + rng.range(-1.2, 1.2) * (0.5 + t));
        // Walks the lower edge back from right to left, so both edges form one closed outline.
        for (double x = w + 32; x >= 0; x -= 32)
            cairo_line_to(cr, x, y + hband + rng.range(-1.2, 1.2) * (0.5 + t));
        cairo_close_path(cr);
        // Odd bands use the line colour at 0.22 alpha, even ones a fainter blend of the ground
        // colours.
        setColor(cr, i % 2 ? s.line : mix(s.far, s.near, t), i % 2 ? 0.22 : 0.12);
        cairo_fill(cr);
        y += step;
        step *= 1.16;
        ++i;
    }
    // Flat stones and cracks: low details that never hide a foot.
    for (int k = 0; k < int(w / 22); ++k) {
        const double t = rng.uniform();
        // Squaring t gathers details near the horizon: t = 0.5 lands only a quarter of the way
        // down. The same t sets the size, so nearer stones are bigger.
        const double py = top + 8 + t * t * (bottom - top - 10);
        const double px = rng.range(0, w);
        const double r = 1.5 + 4.5 * t * rng.range(0.5, 1.0);
        const bool dark = rng.chance(0.5);
        // The bottom rows stay plain: a screen taller than a menu picture stretches them downwards.
        if (py + r * 0.7 > bottom - 3) continue;
        ellipse(cr, px, py, r * 1.8, r * 0.7);
        setColor(cr, dark ? s.line : mix(s.near, palette::lightTint, 0.25), 0.5);
        cairo_fill(cr);
    }
}

// Builds the whole fringe as one zigzag outline, up to a tip and down to a notch for each blade,
// and fills it once.
void grassFringe(cairo_t* cr, double w, double y, Rgb colour, uint64_t seed) {
    Rng rng(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y + 4);
    for (double x = 0; x < w + 10;) {
        const double bw = rng.range(3, 7), bh = rng.range(4, 13);
        cairo_line_to(cr, x + bw * 0.5, y - bh);
        cairo_line_to(cr, x + bw, y + 2);
        // The loop header has no step; the blade width moves x, so blades touch without gaps. A
        // width is at least 3, so the loop ends.
        x += bw;
    }
    cairo_line_to(cr, w + 10, y + 6);
    cairo_line_to(cr, 0, y + 6);
    cairo_close_path(cr);
    setColor(cr, colour);
    cairo_fill(cr);
}

void tombstone(cairo_t* cr, double x, double base, double w, double h, int shape, double tilt, Rgb stone) {
    cairo_save(cr);
    cairo_translate(cr, x, base);
    // The origin now lies at the middle of the foot, so the stone tilts about the point where it
    // stands and the outlines below use negative y for up.
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    switch (shape % 4) {
    case 0: // rounded top
        cairo_move_to(cr, -w / 2, 0);
        // The sides stop half a width below the top, so the half circle peaks exactly at -h. This
        // needs h to be more than w / 2.
        cairo_line_to(cr, -w / 2, -h + w / 2);
        cairo_arc(cr, 0, -h + w / 2, w / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, w / 2, 0);
        cairo_close_path(cr);
        break;
    case 1: // cross
        cairo_rectangle(cr, -w * 0.14, -h, w * 0.28, h);
        cairo_rectangle(cr, -w * 0.5, -h * 0.78, w, w * 0.28);
        break;
    case 2: // slab with a pointed top
        cairo_move_to(cr, -w / 2, 0);
        cairo_line_to(cr, -w / 2, -h * 0.8);
        cairo_line_to(cr, 0, -h);
        cairo_line_to(cr, w / 2, -h * 0.8);
        cairo_line_to(cr, w / 2, 0);
        cairo_close_path(cr);
        break;
    default: // broken: a jagged top
        cairo_move_to(cr, -w / 2, 0);
        cairo_line_to(cr, -w / 2, -h * 0.9);
        cairo_line_to(cr, -w * 0.15, -h);
        cairo_line_to(cr, 0, -h * 0.82);
        cairo_line_to(cr, w * 0.2, -h * 0.94);
        cairo_line_to(cr, w / 2, -h * 0.7);
        cairo_line_to(cr, w / 2, 0);
        cairo_close_path(cr);
    }
    // Upright and arms of the cross overlap in one path; with the even-odd rule their crossing
    // would be left empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paintShape(cr, material(stone), std::min(w, h) * 0.12);
    // The cross is left out because its upright is narrower than these lines, which span half of
    // w.
    if (shape % 4 != 1) { // an engraved line or two
        cairo_set_line_width(cr, 2);
        setColor(cr, mix(stone, palette::shadowTint, 0.55));
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, -w * 0.25, -h * (0.55 - i * 0.14));
            cairo_line_to(cr, w * 0.25, -h * (0.55 - i * 0.14));
        }
        cairo_stroke(cr);
    }
    // Undoes the tilt first, so the mound lies flat on the ground however crooked the stone is.
    cairo_restore(cr);
    // A dark mound of earth at its foot.
    ellipse(cr, x, base + 1, w * 0.75, 5);
    setColor(cr, palette::outline, 0.55);
    cairo_fill(cr);
}

void brokenFence(cairo_t* cr, double x0, double x1, double base, double h, Rgb wood, uint64_t seed) {
    Rng rng(seed);
    const Material m = material(wood);
    // Two rails, broken here and there, then the pickets.
    for (int r = 0; r < 2; ++r) {
        // The rails run at 0.35 h and 0.7 h above the base.
        const double y = base - h * (0.35 + 0.35 * r);
        double x = x0;
        while (x < x1) {
            const double len = rng.range(80, 220);
            // A quarter of the rail pieces are missing. x still moves on by the undrawn length, so
            // a missing piece leaves a real hole.
            if (rng.chance(0.75)) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, rng.range(-0.05, 0.05));
                // Cuts the last piece to the remaining length, so apart from its slight turn it
                // doesn't run past x1.
                roundedRect(cr, 0, -4, std::min(len, x1 - x), 8, 2);
                paintShape(cr, m, 2, 2.5);
                cairo_restore(cr);
            }
            x += len + rng.range(10, 40);
        }
    }
    for (double x = x0; x < x1; x += rng.range(26, 40)) {
        // Drops about one picket in six; continue still runs the loop's step, so a gap remains.
        if (rng.chance(0.18)) continue;
        const double ph = h * rng.range(0.55, 1.0), tilt = rng.range(-0.12, 0.12);
        cairo_save(cr);
        cairo_translate(cr, x, base);
        cairo_rotate(cr, tilt);
        cairo_new_path(cr);
        cairo_move_to(cr, -5, 0);
        cairo_line_to(cr, -5, -ph + 6);
        cairo_line_to(cr, 0, -ph);
        // Only the right shoulder moves, by up to 4 pixels, which makes the tips look unevenly
        // split.
        cairo_line_to(cr, 5, -ph + 6 + rng.range(-4, 4));
        cairo_line_to(cr, 5, 0);
        cairo_close_path(cr);
        paintShape(cr, m, 2, 2.5);
        cairo_restore(cr);
    }
}

// Strokes one limb and calls itself for one or two thinner ones from its end, in the colour and
// cap set by deadTree. It stops at depth 0 or below 4 pixels of length.
static void branch(cairo_t* cr, double x, double y, double angle, double len, double width, int depth,
                   Rng& rng) {
    if (depth == 0 || len < 4) return;
    const double x2 = x + std::cos(angle) * len, y2 = y + std::sin(angle) * len;
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    // The upper levels always fork, the last three only sometimes. Starting at depth 6 this gives
    // at most 1 + 2 + 4 + 8 + 16 + 32 = 63 strokes.
    const int kids = depth > 3 ? 2 : rng.irange(1, 2);
    for (int i = 0; i < kids; ++i)
        branch(cr, x2, y2, angle + rng.range(-0.75, 0.75), len * rng.range(0.55, 0.78), width * 0.62,
               depth - 1, rng);
}

void deadTree(cairo_t* cr, double x, double base, double h, Rgb colour, uint64_t seed) {
    Rng rng(seed);
    setColor(cr, colour);
    // Round caps close the notches where limbs meet at an angle. The setting stays on the context
    // after the return.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // The trunk flares from 0.03 h wide at its top to 0.14 h at the ground.
    cairo_move_to(cr, x - h * 0.06, base);
    cairo_curve_to(cr, x - h * 0.03, base - h * 0.3, x - h * 0.02, base - h * 0.4, x, base - h * 0.55);
    cairo_line_to(cr, x + h * 0.03, base - h * 0.55);
    cairo_curve_to(cr, x + h * 0.04, base - h * 0.4, x + h * 0.05, base - h * 0.3, x + h * 0.08, base);
    cairo_close_path(cr);
    cairo_fill(cr);
    // An angle of -pi / 2 points up. The crown starts at 0.52 h, a little below the trunk's top at
    // 0.55 h, so the two overlap; two shorter limbs then lean left and right from lower down.
    branch(cr, x + h * 0.015, base - h * 0.52, -M_PI / 2 + rng.range(-0.2, 0.2), h * 0.22, h * 0.05, 6, rng);
    branch(cr, x, base - h * 0.4, -M_PI / 2 - 0.7, h * 0.2, h * 0.035, 4, rng);
    branch(cr, x + h * 0.02, base - h * 0.33, -M_PI / 2 + 0.8, h * 0.18, h * 0.03, 4, rng);
}

void house(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Rgb roof, uint64_t seed) {
    Rng rng(seed);
    // h is the full height including the roof, so a taller roof means lower walls.
    const double roofH = h * rng.range(0.3, 0.42);
    // Walls.
    cairo_rectangle(cr, x, base - h + roofH, w, h - roofH);
    paintShape(cr, material(wall), 6);
    // Roof with a chimney.
    const double cx = x + w * rng.range(0.6, 0.8);
    // Painted before the roof, which then hides the chimney's lower part.
    cairo_rectangle(cr, cx, base - h - roofH * 0.1, w * 0.09, roofH * 0.8);
    paintShape(cr, material(mix(wall, roof, 0.5)), 3);
    cairo_move_to(cr, x - 10, base - h + roofH);
    cairo_line_to(cr, x + w / 2, base - h);
    cairo_line_to(cr, x + w + 10, base - h + roofH);
    cairo_close_path(cr);
    paintShape(cr, material(roof), 6);
    // Windows: a few lit, the rest dark.
    const int cols = std::max(2, int(w / 55)), rows = std::max(1, int((h - roofH) / 70));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const double ww = 22, wh = 28;
            const double wx = x + w * (c + 0.5) / cols - ww / 2;
            const double wy = base - h + roofH + 18 + r * 70;
            // Leaves out a window that would end less than 10 pixels above the ground, which can
            // happen on low walls because rows has a minimum of 1.
            if (wy + wh > base - 10) continue;
            const bool lit = rng.chance(0.35);
            cairo_rectangle(cr, wx, wy, ww, wh);
            if (lit) {
                cairo_pattern_t* g =
                    cairo_pattern_create_radial(wx + ww / 2, wy + wh / 2, 2, wx + ww / 2, wy + wh / 2, 60);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.83, 0.42, 0.25);
                cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.83, 0.42, 0);
                cairo_save(cr);
                cairo_set_source(cr, g);
                cairo_arc(cr, wx + ww / 2, wy + wh / 2, 60, 0, 2 * M_PI);
                cairo_fill(cr);
                cairo_restore(cr);
                cairo_pattern_destroy(g);
                // Filling the glow used up the path, and cairo_restore doesn't bring paths back,
                // so the window's rectangle has to be added again.
                cairo_rectangle(cr, wx, wy, ww, wh);
            }
            paintFlat(cr, lit ? hex(0xffd36b) : hex(0x141a28), 2.5);
            cairo_set_line_width(cr, 2);
            setColor(cr, palette::outline);
            cairo_move_to(cr, wx + ww / 2, wy);
            cairo_line_to(cr, wx + ww / 2, wy + wh);
            cairo_move_to(cr, wx, wy + wh / 2);
            cairo_line_to(cr, wx + ww, wy + wh / 2);
            cairo_stroke(cr);
        }
    }
    // A door.
    const double dx = x + w * rng.range(0.15, 0.3);
    roundedRect(cr, dx, base - 46, 26, 46, 4);
    paintShape(cr, material(mix(roof, palette::shadowTint, 0.3)), 3);
}

void streetLamp(cairo_t* cr, double x, double base, double h) {
    const double top = base - h;
    // Light cone and halo first, behind the post.
    cairo_pattern_t* g = cairo_pattern_create_radial(x + 30, top + 14, 4, x + 30, top + 14, 200);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.6, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x + 30, top + 14, 200, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The cone widens from 24 pixels at the lamp to 160 at the ground, centred on the lamp at x +
    // 30 and not on the post.
    cairo_move_to(cr, x + 18, top + 18);
    cairo_line_to(cr, x + 42, top + 18);
    cairo_line_to(cr, x + 110, base);
    cairo_line_to(cr, x - 50, base);
    cairo_close_path(cr);
    setColor(cr, hex(0xffe6a0), 0.08);
    cairo_fill(cr);
    const Material iron = material(hex(0x2c3340));
    cairo_rectangle(cr, x - 5, top + 8, 10, h - 8);
    paintShape(cr, iron, 2);
    cairo_move_to(cr, x, top + 12);
    cairo_curve_to(cr, x, top - 8, x + 30, top - 8, x + 30, top + 4);
    cairo_set_line_width(cr, 8);
    setColor(cr, palette::outline);
    // Two strokes along one path: 8 pixels dark, then 4 in iron, leaving a 2-pixel outline on both
    // sides of the arm.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    setColor(cr, iron.base);
    cairo_stroke(cr);
    // The lamp head follows the arm to cover its end.
    cairo_move_to(cr, x + 18, top + 2);
    cairo_line_to(cr, x + 42, top + 2);
    cairo_line_to(cr, x + 38, top + 20);
    cairo_line_to(cr, x + 22, top + 20);
    cairo_close_path(cr);
    paintFlat(cr, hex(0xfff2c0), 2.5);
    roundedRect(cr, x - 10, base - 14, 20, 14, 3);
    paintShape(cr, iron, 2);
}

void barn(cairo_t* cr, double x, double base, double w, double h) {
    const Material red = material(hex(0x8e2a20));
    // The wall is 0.55 h high; from there the roof climbs steeply to 0.86 h and then more gently
    // to h, giving the broken slope of a barn roof.
    const double wallTop = base - h * 0.55;
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, wallTop);
    cairo_line_to(cr, x + w * 0.18, base - h * 0.86);
    cairo_line_to(cr, x + w * 0.5, base - h);
    cairo_line_to(cr, x + w * 0.82, base - h * 0.86);
    cairo_line_to(cr, x + w, wallTop);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    paintShape(cr, red, 8);
    // Planks.
    cairo_set_line_width(cr, 2);
    setColor(cr, palette::outline, 0.5);
    // Planks stop at 0.5 h, below the wall's top, so no line reaches past the sloping roof.
    for (double px = x + 18; px < x + w; px += 18) {
        cairo_move_to(cr, px, base);
        cairo_line_to(cr, px, base - h * 0.5);
    }
    cairo_stroke(cr);
    // Big door with the white cross.
    const double dw = w * 0.36, dx = x + (w - dw) / 2, dh = h * 0.42;
    cairo_rectangle(cr, dx, base - dh, dw, dh);
    paintShape(cr, material(hex(0x6e1e18)), 4);
    cairo_set_line_width(cr, 5);
    setColor(cr, palette::paper);
    // Frame and both diagonals share one stroke, so they join in one even colour.
    cairo_rectangle(cr, dx + 5, base - dh + 5, dw - 10, dh - 10);
    cairo_move_to(cr, dx + 5, base - dh + 5);
    cairo_line_to(cr, dx + dw - 5, base - 5);
    cairo_move_to(cr, dx + dw - 5, base - dh + 5);
    cairo_line_to(cr, dx + 5, base - 5);
    cairo_stroke(cr);
    // Hay loft window, glowing from the fire inside.
    cairo_rectangle(cr, x + w * 0.42, base - h * 0.78, w * 0.16, h * 0.14);
    paintFlat(cr, hex(0xffb03a), 3);
    // Roof edge.
    cairo_move_to(cr, x - 8, wallTop + 6);
    cairo_line_to(cr, x + w * 0.18, base - h * 0.86);
    cairo_line_to(cr, x + w * 0.5, base - h);
    cairo_line_to(cr, x + w * 0.82, base - h * 0.86);
    cairo_line_to(cr, x + w + 8, wallTop + 6);
    cairo_set_line_width(cr, 10);
    setColor(cr, palette::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0x4a3a34));
    cairo_stroke(cr);
}

// Here x is the left edge of the fire, not its middle. The glow comes first and spreads half a
// width beyond either side.
void flames(cairo_t* cr, double x, double base, double w, double h, uint64_t seed) {
    Rng rng(seed);
    // Glow.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(x + w / 2, base - h * 0.4, 10, x + w / 2, base - h * 0.4, w);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.6, 0.2, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x + w / 2, base - h * 0.4, w, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const Rgb layers[] = {hex(0xc8321a), hex(0xff7a1e), hex(0xffc43a), hex(0xfff0a0)};
    for (int l = 0; l < 4; ++l) {
        // The layers shrink to 1, 0.8, 0.6 and 0.4 of the size, from dark red to pale yellow. They
        // share a centre and go largest first, so the hot core ends up in front.
        const double k = 1 - l * 0.2;
        cairo_new_path(cr);
        cairo_move_to(cr, x + w * (1 - k) / 2, base);
        const int tongues = 7;
        for (int i = 0; i < tongues; ++i) {
            const double tx = x + w * (1 - k) / 2 + w * k * (i + 0.5) / tongues;
            // The outer tongues lose up to a quarter of their height, which gives the fire a
            // rounded top no higher than h * k.
            const double th =
                h * k * rng.range(0.55, 1.0) * (1 - 0.5 * std::abs(double(i) / (tongues - 1) - 0.5));
            const double lean = rng.range(-0.25, 0.25) * w / tongues;
            // The first curve climbs to the tip, the second drops to a notch at 15 percent of the
            // tongue's height, where the next one starts. The tip moves sideways by twice the
            // lean.
            cairo_curve_to(cr, tx - w * k / tongues * 0.5, base - th * 0.4, tx + lean, base - th * 0.8,
                           tx + lean * 2, base - th);
            cairo_curve_to(cr, tx + lean, base - th * 0.6, tx + w * k / tongues * 0.5, base - th * 0.3,
                           tx + w * k / tongues * 0.5, base - th * 0.15);
        }
        cairo_line_to(cr, x + w * (1 + k) / 2, base);
        cairo_close_path(cr);
        setColor(cr, layers[l]);
        cairo_fill(cr);
    }
}

void smokePlume(cairo_t* cr, double x, double base, double w, double h, Rgb colour, double alpha,
                uint64_t seed) {
    // Puffs rising and drifting right with the wind, growing as they go; lit from the upper left.
    Rng rng(seed);
    struct P {
        double x, y, r;
    };
    std::vector<P> puffs;
    for (int i = 0; i < 22; ++i) {
        const double t = double(i) / 21;
        // The drift grows with the square of t, so the column bends: 0.35 w to the right halfway
        // up, 1.4 w at the top. Radii grow from about 0.07 w to 0.24 w.
        puffs.push_back({x + w * t * t * 1.4 + rng.range(-w, w) * 0.06, base - h * t + rng.range(-10, 10),
                         w * (0.07 + 0.17 * t) * rng.range(0.8, 1.2)});
    }
    // Fills the whole set of puffs in one colour; dx and dy shift a puff in units of its own
    // radius, and k scales it.
    auto fill = [&](double dx, double dy, double k, Rgb c) {
        cairo_new_path(cr);
        for (const P& p : puffs) {
            // Without a new subpath cairo would draw a line from the end of one circle to the
            // start of the next and fill the area in between.
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x + dx * p.r, p.y + dy * p.r, p.r * k, 0, 2 * M_PI);
        }
        setColor(cr, c);
        cairo_fill(cr);
    };
    // The three passes are opaque and gathered in a group, which is blended once with alpha at the
    // end. Blending them one by one would let the darker layers shine through. The group also
    // restores the fill rule when popped.
    cairo_push_group(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fill(0, 0, 1, mix(colour, palette::shadowTint, 0.3));
    // Smaller copies moved up and left leave a dark rim at the lower right, as if lit from the
    // other side.
    fill(-0.12, -0.12, 0.85, colour);
    fill(-0.28, -0.3, 0.55, mix(colour, palette::lightTint, 0.12));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void cornRow(cairo_t* cr, double x0, double x1, double base, double h, uint64_t seed) {
    Rng rng(seed);
    const Material stalk = material(hex(0x8a8a3a));
    for (double x = x0; x < x1; x += rng.range(9, 15)) {
        const double sh = h * rng.range(0.75, 1.0), lean = rng.range(-0.08, 0.08);
        cairo_save(cr);
        cairo_translate(cr, x, base);
        // The origin is at the foot, so stalk, leaves and cob lean together.
        cairo_rotate(cr, lean);
        cairo_move_to(cr, -2.5, 0);
        cairo_line_to(cr, -1.5, -sh);
        cairo_line_to(cr, 1.5, -sh);
        cairo_line_to(cr, 2.5, 0);
        cairo_close_path(cr);
        paintFlat(cr, stalk.dark, 1.5);
        // Leaves.
        for (int i = 0; i < 3; ++i) {
            // Leaves sit at 0.3, 0.52 and 0.74 of the stalk's height, on the left, the right and
            // the left again.
            const double ly = -sh * (0.3 + 0.22 * i), side = (i % 2 ? 1 : -1);
            cairo_move_to(cr, 0, ly);
            cairo_curve_to(cr, side * 10, ly - 8, side * 18, ly - 4, side * 24, ly + 6);
            cairo_curve_to(cr, side * 16, ly - 1, side * 8, ly + 1, 0, ly + 4);
            cairo_close_path(cr);
            paintFlat(cr, rng.chance(0.5) ? stalk.base : stalk.light, 1.5);
        }
        if (rng.chance(0.4)) { // a cob
            ellipse(cr, 3, -sh * 0.62, 3.5, 9);
            paintFlat(cr, hex(0xe0b640), 1.5);
        }
        cairo_restore(cr);
    }
}

void risingHand(cairo_t* cr, double x, double base, double h, double lean, Rgb skin) {
    const Material m = material(skin);
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_rotate(cr, lean);
    const double w = h * 0.32;
    // Forearm with a torn sleeve.
    cairo_rectangle(cr, -w * 0.4, -h * 0.55, w * 0.8, h * 0.6);
    paintShape(cr, m, w * 0.15);
    // The sleeve's zigzag upper edge is the tear. It is painted over the arm, so skin shows only
    // above it.
    cairo_move_to(cr, -w * 0.55, 0);
    cairo_line_to(cr, -w * 0.55, -h * 0.3);
    cairo_line_to(cr, -w * 0.2, -h * 0.24);
    cairo_line_to(cr, 0, -h * 0.34);
    cairo_line_to(cr, w * 0.25, -h * 0.25);
    cairo_line_to(cr, w * 0.55, -h * 0.32);
    cairo_line_to(cr, w * 0.55, 0);
    cairo_close_path(cr);
    paintShape(cr, material(hex(0x6b5a8e)), w * 0.12);
    // Palm and clawing fingers.
    ellipse(cr, 0, -h * 0.62, w * 0.55, h * 0.14);
    paintShape(cr, m, w * 0.12);
    // Finger positions are fractions of the hand's width, lengths fractions of the full height.
    // They start at 0.7 h, so the longest tip ends at 0.7 + 0.9 * 0.36, about 1.02 h.
    const double fx[] = {-0.45, -0.18, 0.1, 0.38};
    const double fl[] = {0.26, 0.36, 0.34, 0.25};
    for (int i = 0; i < 4; ++i) {
        const double bx = w * fx[i], by = -h * 0.7, len = h * fl[i];
        cairo_move_to(cr, bx - w * 0.1, by + 4);
        cairo_curve_to(cr, bx - w * 0.12, by - len * 0.6, bx + w * 0.05, by - len, bx + w * 0.18,
                       by - len * 0.9);
        cairo_line_to(cr, bx + w * 0.1, by + 4);
        cairo_close_path(cr);
        paintShape(cr, m, w * 0.05, 2.5);
    }
    // Thumb.
    cairo_move_to(cr, -w * 0.45, -h * 0.58);
    cairo_curve_to(cr, -w * 0.9, -h * 0.65, -w * 0.95, -h * 0.8, -w * 0.8, -h * 0.86);
    cairo_line_to(cr, -w * 0.4, -h * 0.68);
    cairo_close_path(cr);
    paintShape(cr, m, w * 0.05, 2.5);
    // The mound is painted without the lean, so it stays level.
    cairo_restore(cr);
    ellipse(cr, x, base + 2, h * 0.3, 7);
    paintShape(cr, material(hex(0x4a3226)), 3, 2.5);
}

// A rough wooden board with grain and two nails: the menus' sign material.
void woodPlank(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, Rgb wood) {
    Rng rng(seed);
    cairo_new_path(cr);
    // Goes round the board clockwise. The random offsets point inwards, so the ragged outline
    // never leaves the given rectangle.
    cairo_move_to(cr, x + rng.range(0, 6), y + rng.range(0, 5));
    for (int i = 1; i <= 4; ++i)
        cairo_line_to(cr, x + w * i / 4 - rng.range(0, 4), y + rng.range(0, 6));
    cairo_line_to(cr, x + w - rng.range(0, 6), y + h - rng.range(0, 5));
    for (int i = 3; i >= 0; --i)
        cairo_line_to(cr, x + w * i / 4 + rng.range(0, 4), y + h - rng.range(0, 6));
    cairo_close_path(cr);
    // The outline is random and can't be drawn again, so a copy is kept to serve as the clip for
    // the grain.
    cairo_path_t* shape = cairo_copy_path(cr);
    paintShape(cr, material(wood), std::min(w, h) * 0.08);
    cairo_save(cr);
    cairo_append_path(cr, shape);
    // The grain lines run the full width; the clip trims them at the ragged edge, and the restore
    // below lifts it before the nails.
    cairo_clip(cr);
    cairo_set_line_width(cr, 2);
    setColor(cr, mix(wood, palette::shadowTint, 0.5), 0.8);
    for (int i = 0; i < 4; ++i) {
        const double gy = y + h * (0.2 + 0.2 * i) + rng.range(-3, 3);
        cairo_move_to(cr, x, gy);
        cairo_curve_to(cr, x + w * 0.3, gy + rng.range(-5, 5), x + w * 0.6, gy + rng.range(-5, 5), x + w, gy);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // cairo_copy_path hands over ownership, so the copy must be freed here.
    cairo_path_destroy(shape);
    // The nails sit 14 pixels in from either end at half height, so a board needs to be clearly
    // wider than 28 pixels.
    for (double nx : {x + 14.0, x + w - 14.0}) {
        cairo_arc(cr, nx, y + h / 2, 4, 0, 2 * M_PI);
        paintShape(cr, material(hex(0x9aa0a8)), 1.5, 2);
    }
}

} // namespace assetgen::art
