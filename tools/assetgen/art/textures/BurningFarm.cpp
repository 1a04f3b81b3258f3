// Stage 3: a burning farm: red-brown sky with smoke, a barn in flames on the right, the edge of a
// cornfield, mud.
#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/textures/Scenery.h"
#include "art/textures/Stages.h"

#include <cmath>

namespace assetgen::art {

namespace {

void puddles(cairo_t* cr, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 12; ++i) {
        const double t = rng.uniform();
        const double y = kHorizonY + 20 + t * 130, x = rng.range(0, kStageWidth);
        const double w = 30 + 60 * t, h = 4 + 6 * t;
        ellipse(cr, x, y, w, h);
        setColor(cr, hex(0x2a160e));
        cairo_fill(cr);
        ellipse(cr, x - w * 0.1, y - h * 0.15, w * 0.8, h * 0.6);
        setColor(cr, hex(0xc8502a), 0.55); // the burning sky in the water
        cairo_fill(cr);
    }
}

void embers(cairo_t* cr, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(700, kStageWidth), y = rng.range(60, kHorizonY - 20);
        cairo_arc(cr, x, y, rng.range(1, 2.4), 0, 2 * M_PI);
        setColor(cr, rng.chance(0.5) ? hex(0xffc04a) : hex(0xff7a2a), rng.range(0.4, 0.9));
        cairo_fill(cr);
    }
}

} // namespace

void drawBurningFarm(cairo_t* cr) {
    verticalGradient(cr, 0, 0, kStageWidth, kHorizonY,
                     {{0, hex(0x1e0a08)}, {0.45, hex(0x4e1a12)}, {0.8, hex(0x9a3a1a)}, {1, hex(0xd8642a)}});
    smokePlume(cr, 1150, 420, 420, 430, hex(0x3a1c16), 0.85, 61);
    smokePlume(cr, 1600, 480, 300, 420, hex(0x3a1c16), 0.8, 62);
    smokePlume(cr, 250, 470, 300, 330, hex(0x4a2418), 0.45, 63);
    ridge(cr, kStageWidth, 450, 90, kHorizonY, hex(0x4a1c14), 64);
    // Distant farmhouse and silo on the left, still standing.
    house(cr, 180, kHorizonY - 30, 150, 150, hex(0x5a3a30), hex(0x3a2420), 65);
    cairo_rectangle(cr, 360, kHorizonY - 240, 50, 215);
    paintShape(cr, material(hex(0x7a6a60)), 6);
    cairo_arc(cr, 385, kHorizonY - 240, 25, M_PI, 2 * M_PI);
    paintShape(cr, material(hex(0x6a5a54)), 4);
    ridge(cr, kStageWidth, 520, 50, kHorizonY, hex(0x34140e), 66);
    // The burning barn and a burning haystack further right.
    barn(cr, 1060, kHorizonY - 30, 280, 250);
    flames(cr, 1050, kHorizonY - 160, 300, 200, 67);
    flames(cr, 1120, kHorizonY - 30, 120, 90, 68);
    embers(cr, 70);
    // Cornfield edge along the horizon (behind the mud, short of the feet's band).
    cornRow(cr, 0, 1000, kHorizonY + 2, 110, 71);
    cornRow(cr, 1400, kStageWidth, kHorizonY + 2, 100, 72);
    cairo_save(cr); // a haystack: a dome on the ground
    cairo_translate(cr, 1620, kHorizonY + 4);
    cairo_scale(cr, 90, 80);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    paintShape(cr, material(hex(0xb08a3a)), 8);
    flames(cr, 1545, kHorizonY - 40, 150, 150, 69);
    brokenFence(cr, 980, 1440, kHorizonY + 2, 50, hex(0x5a4030), 73);
    groundBand(cr, kStageWidth, kHorizonY, kStageHeight, {hex(0x5e3a26), hex(0x32201a), hex(0x22140e), 74});
    puddles(cr, 75);
}

} // namespace assetgen::art
