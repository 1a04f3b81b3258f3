// Stage 2: a town street at night: blue-black sky, silhouetted houses with a few lit windows,
// street lamps, cracked asphalt.
#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/textures/Scenery.h"
#include "art/textures/Stages.h"

#include <cmath>

namespace assetgen::art {

namespace {

// Walks left to right from just off the canvas. The step of 50 to 110 is drawn separately from the
// width of 60 to 120, so neighbours can overlap into one mass or leave a gap of sky.
void skyline(cairo_t* cr, double base, Rgb colour, uint64_t seed) {
    Rng rng(seed);
    for (double x = -20; x < kStageWidth; x += rng.range(50, 110)) {
        const double w = rng.range(60, 120), h = rng.range(90, 220);
        cairo_rectangle(cr, x, base - h, w, h);
        setColor(cr, colour);
        cairo_fill(cr);
        // The roof reuses the wall colour still set on the context, so it has to be filled before
        // the windows switch to amber.
        if (rng.chance(0.3)) { // a pointed roof
            cairo_move_to(cr, x, base - h);
            cairo_line_to(cr, x + w / 2, base - h - rng.range(20, 50));
            cairo_line_to(cr, x + w, base - h);
            cairo_fill(cr);
        }
        for (int i = 0; i < 6; ++i) {
            if (!rng.chance(0.35)) continue;
            // The ranges keep the 7 by 9 pane inside the wall: with w = 60 the offset is at most
            // 46, so the pane ends by 53.
            cairo_rectangle(cr, x + rng.range(6, w - 14), base - h + rng.range(10, h - 20), 7, 9);
            setColor(cr, hex(0xe8b85a), rng.range(0.5, 0.9));
            cairo_fill(cr);
        }
    }
}

void curb(cairo_t* cr) {
    const double top = kHorizonY - 16;
    cairo_rectangle(cr, 0, top, kStageWidth, 18);
    paintShape(cr, material(hex(0x5d6270)), 4);
    cairo_set_line_width(cr, 2);
    setColor(cr, palette::outline, 0.6);
    // The joints gather in one path, which the single stroke after the loop draws and clears.
    for (double x = 60; x < kStageWidth; x += 120) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, top + 18);
    }
    cairo_stroke(cr);
}

void laneMarks(cairo_t* cr, double y, double h) {
    // Each dash is 110 long in a period of 190, leaving gaps of 80.
    for (double x = 30; x < kStageWidth; x += 190) {
        cairo_rectangle(cr, x, y, 110, h);
        setColor(cr, hex(0xd8c86a), 0.55);
        cairo_fill(cr);
    }
}

void cracks(cairo_t* cr, uint64_t seed) {
    Rng rng(seed);
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 22; ++i) {
        double x = rng.range(0, kStageWidth), y = rng.range(kHorizonY + 20, kStageHeight - 6);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 5; ++k) {
            // x only grows, so a crack runs rightwards for 40 to 130 in total. y drifts by at most
            // 20 over five steps, which matches the 20 kept free below the horizon, so no crack
            // climbs above it.
            x += rng.range(8, 26);
            y += rng.range(-4, 4);
            cairo_line_to(cr, x, y);
        }
        setColor(cr, hex(0x15161a), 0.7);
        cairo_stroke(cr);
    }
}

} // namespace

// Paints from back to front, so the call order sets what hides what.
void drawTownStreet(cairo_t* cr) {
    verticalGradient(cr, 0, 0, kStageWidth, kHorizonY,
                     {{0, hex(0x04060d)}, {0.6, hex(0x111a30)}, {1, hex(0x26324e)}});
    stars(cr, kStageWidth, 420, 220, 41);
    moon(cr, 1240, 120, 34, hex(0xdfe6f2), 0.25);
    cloudBank(cr, 300, 200, 520, 30, hex(0x1e2a44), 0.9, 42);
    cloudBank(cr, 1300, 260, 400, 26, hex(0x1a2540), 0.9, 43);
    skyline(cr, kHorizonY - 40, hex(0x0b111e), 44);
    // The street's own houses.
    Rng rng(45);
    const Rgb walls[] = {hex(0x3a4258), hex(0x4a3e52), hex(0x35505a), hex(0x544a40)};
    const Rgb roofs[] = {hex(0x242a3a), hex(0x3a2432), hex(0x1e3038), hex(0x3a2e24)};
    int i = 0;
    for (double x = -30; x < kStageWidth; ++i) {
        const double w = rng.range(170, 260), h = rng.range(200, 300);
        // The roof index runs one ahead of the wall index: house 0 pairs wall 0 with roof 1, and
        // house 3 pairs wall 3 with roof 0.
        house(cr, x, kHorizonY - 14, w, h, walls[i % 4], roofs[(i + 1) % 4], 46 + uint64_t(i));
        x += w + rng.range(40, 120);
    }
    streetLamp(cr, 560, kHorizonY - 8, 250);
    streetLamp(cr, 1280, kHorizonY - 8, 250);
    curb(cr);
    groundBand(cr, kStageWidth, kHorizonY, kStageHeight, {hex(0x3c3f48), hex(0x24252b), hex(0x17181c), 47});
    laneMarks(cr, kHorizonY + 70, 5);
    cracks(cr, 48);
}

} // namespace assetgen::art
