// Pick-ups that sail across the sky, and the molehill a rising zombie pops out of.
#include "art/draw/Canvas.h"
#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/draw/Text.h"
#include "art/pictures/Icons.h"
#include "art/pictures/Pictures.h"

#include <cmath>

namespace assetgen::art {

namespace {

constexpr int kItem = 72;

// Every item sits in a glowing bubble so it reads as a pick-up against any sky.
void bubble(cairo_t* cr, Rgb tint) {
    const double c = kItem / 2.0;
    cairo_arc(cr, c, c, 33, 0, 2 * M_PI);
    setColor(cr, tint, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    setColor(cr, palette::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, mix(tint, palette::white, 0.5));
    cairo_stroke(cr);
    // The bubble's shine, upper left.
    cairo_arc(cr, c, c, 25, M_PI * 1.05, M_PI * 1.45);
    cairo_set_line_width(cr, 4);
    setColor(cr, palette::white, 0.8);
    cairo_stroke(cr);
}

void plusBadge(cairo_t* cr) {
    drawText(cr, "+", 30, 56, 56, {palette::green, 3});
}

Frame lifeItem() {
    Canvas c(kItem, kItem);
    bubble(c.cr(), hex(0xff6b7a));
    drawHeart(c.cr(), 36, 37, 42);
    plusBadge(c.cr());
    return c.toFrame("item_life.psd");
}

Frame bulletItem() {
    Canvas c(kItem, kItem);
    bubble(c.cr(), hex(0xffd06b));
    cairo_save(c.cr());
    cairo_translate(c.cr(), 36, 36);
    cairo_rotate(c.cr(), -0.35);
    drawShellIcon(c.cr(), -7, 0, 40);
    cairo_rotate(c.cr(), 0.7);
    drawShellIcon(c.cr(), 8, 2, 40);
    cairo_restore(c.cr());
    plusBadge(c.cr());
    return c.toFrame("item_bullet.psd");
}

Frame grenadeItem() {
    Canvas c(kItem, kItem);
    bubble(c.cr(), hex(0x9fd36b));
    drawGrenadeIcon(c.cr(), 35, 37, 44);
    plusBadge(c.cr());
    return c.toFrame("item_grenade.psd");
}

// Bonus points: coins of rising value, the points written on them.
Frame bonusItem(int index, const char* points, Rgb metal) {
    Canvas c(kItem, kItem);
    cairo_t* cr = c.cr();
    star(cr, 36, 36, 12, 34, 29, 0.13 * index);
    paintShape(cr, material(mix(metal, palette::white, 0.2)), 3);
    cairo_arc(cr, 36, 36, 23, 0, 2 * M_PI);
    paintShape(cr, material(metal), 4);
    cairo_arc(cr, 36, 36, 17, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2);
    setColor(cr, mix(metal, palette::shadowTint, 0.5));
    cairo_stroke(cr);
    drawText(cr, points, fitText(points, 26, 34), 36, 37, {palette::white, 2.5});
    char name[32];
    std::snprintf(name, sizeof name, "item_bonuspoints%d.psd", index);
    return c.toFrame(name);
}

// A mound with a dark hole near the top; the zombie's rising line is 55 % up from the bottom.
Frame molehill() {
    const int w = 200, h = 128;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const Material dirt = material(hex(0x6b4a2e));
    cairo_move_to(cr, 4, h - 3);
    cairo_curve_to(cr, 20, 80, 50, 46, 100, 44);
    cairo_curve_to(cr, 150, 46, 180, 80, 196, h - 3);
    cairo_close_path(cr);
    paintShape(cr, dirt, 10);
    // The hole.
    ellipse(cr, 100, 58, 42, 11);
    paintFlat(cr, hex(0x22150d), 3);
    // Clods and stones.
    Rng rng(4);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(26, 174), y = rng.range(70, 118);
        const double r = rng.range(3, 7);
        if (std::abs(x - 100) < 44 && y < 72) continue;
        ellipse(cr, x, y, r * 1.3, r);
        paintShape(cr, material(i % 4 ? hex(0x80593a) : hex(0x8d8a80)), r * 0.35, 2);
    }
    // Loose earth thrown up round the hole.
    for (int i = 0; i < 7; ++i) {
        const double x = 58 + i * 14 + rng.range(-4, 4), y = rng.range(26, 44);
        cairo_arc(cr, x, y, rng.range(2.5, 4.5), 0, 2 * M_PI);
        paintFlat(cr, hex(0x7a5536), 2);
    }
    return c.toFrame("molehill.psd");
}

} // namespace

void drawItemFrames(std::vector<Frame>& out) {
    out.push_back(lifeItem());
    out.push_back(bulletItem());
    out.push_back(grenadeItem());
    out.push_back(bonusItem(1, "10", hex(0xc07a3e)));
    out.push_back(bonusItem(2, "25", hex(0xaab4c0)));
    out.push_back(bonusItem(3, "50", hex(0xe8b92e)));
    out.push_back(bonusItem(4, "75", hex(0xc23a8e)));
    out.push_back(molehill());
}

} // namespace assetgen::art
