// Stage 1: the grave field at dusk: purple-orange sky, a low moon, crooked tombstones and a broken
// fence in the middle distance, a path of packed earth.
#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/textures/Scenery.h"
#include "art/textures/Stages.h"

#include <cmath>

namespace assetgen::art {

// Backdrop shared by the stage picture and the main menu, so a change here shows in both. The two
// ridges come last to cover the lower sky, the nearer one being lower and darker.
void drawDuskSky(cairo_t* cr) {
    verticalGradient(cr, 0, 0, kStageWidth, kHorizonY,
                     {{0, hex(0x1e1233)}, {0.35, hex(0x4a2456)}, {0.7, hex(0xa8456a)}, {1, hex(0xf08a3c)}});
    stars(cr, kStageWidth, 300, 110, 21);
    moon(cr, 700, 380, 74, hex(0xf7e2b4), 0.35);
    cloudBank(cr, 80, 150, 520, 40, hex(0x6a3266), 0.8, 1);
    cloudBank(cr, 880, 230, 640, 46, hex(0x8a3d6a), 0.75, 2);
    cloudBank(cr, 420, 420, 420, 28, hex(0xc25a62), 0.7, 3);
    cloudBank(cr, 1380, 120, 380, 34, hex(0x5a2a5e), 0.8, 4);
    ridge(cr, kStageWidth, 440, 110, kHorizonY, hex(0x5a2c55), 11);
    ridge(cr, kStageWidth, 500, 80, kHorizonY, hex(0x3c1f42), 12);
}

// Sizes and distances from the horizon follow scale, but x positions and spacing do not. The
// helpers receive seeds from seed + 1 to seed + 4, separate from the generator used for the stones
// here.
void drawGraveyardProps(cairo_t* cr, double horizon, double scale, unsigned seed) {
    Rng rng(seed);
    const Rgb silhouette = hex(0x26152c);
    deadTree(cr, 330, horizon - 18 * scale, 230 * scale, silhouette, seed + 1);
    deadTree(cr, 1180, horizon - 24 * scale, 280 * scale, silhouette, seed + 2);
    deadTree(cr, 1650, horizon - 16 * scale, 210 * scale, silhouette, seed + 3);
    // Back row of stones, smaller and darker, then the fence, then the front row.
    for (double x = 40; x < kStageWidth; x += rng.range(70, 130)) {
        tombstone(cr, x, horizon - 14 * scale, rng.range(26, 36) * scale, rng.range(40, 60) * scale,
                  rng.irange(0, 3), rng.range(-0.15, 0.15), hex(0x6a6478));
    }
    brokenFence(cr, 0, kStageWidth, horizon - 4 * scale, 62 * scale, hex(0x5e4636), seed + 4);
    // The front row starts at another x and has wider gaps than the back row, so stones of the two
    // rows don't line up. Its base lies lowest, which puts it nearest.
    for (double x = 90; x < kStageWidth; x += rng.range(120, 210)) {
        tombstone(cr, x, horizon + 2, rng.range(38, 54) * scale, rng.range(58, 96) * scale, rng.irange(0, 3),
                  rng.range(-0.2, 0.2), hex(0x8e889c));
    }
}

namespace {

// Low mist between the stones: soft bands that give the middle distance depth.
void mist(cairo_t* cr, double y, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(-100, kStageWidth), w = rng.range(260, 480);
        // Both circles share a centre, and the outer radius equals the arc drawn below, so the
        // mist fades to nothing at its edge.
        cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y, 4, x + w / 2, y, w / 2);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.7, 0.85, 0.28);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.7, 0.85, 0);
        cairo_save(cr);
        // Squashes heights about the line y, which itself stays put: a 480-pixel patch becomes
        // about 58 pixels tall.
        cairo_translate(cr, 0, y);
        cairo_scale(cr, 1, 0.12);
        cairo_translate(cr, 0, -y);
        // Set after the scaling on purpose: cairo fixes a pattern to the transform in force here,
        // so the gradient is flattened together with the circle.
        cairo_set_source(cr, g);
        cairo_arc(cr, x + w / 2, y, w / 2, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(g);
    }
}

// A small crypt in the middle distance.
void crypt(cairo_t* cr, double x, double base) {
    const Material stone = material(hex(0x7a7488));
    cairo_rectangle(cr, x - 60, base - 80, 120, 80);
    paintShape(cr, stone, 8);
    // The gable overlaps the wall top by 2 pixels and juts out 12 on either side, hiding the seam.
    cairo_move_to(cr, x - 72, base - 78);
    cairo_line_to(cr, x, base - 118);
    cairo_line_to(cr, x + 72, base - 78);
    cairo_close_path(cr);
    paintShape(cr, stone, 6);
    roundedRect(cr, x - 20, base - 56, 40, 56, 18);
    paintFlat(cr, hex(0x1a1020), 3);
    for (double cx : {x - 44, x + 44}) {
        cairo_rectangle(cr, cx - 7, base - 78, 14, 78);
        paintShape(cr, stone, 3);
    }
    // The cross reaches 4 pixels below the gable's peak, so it doesn't seem to float.
    cairo_rectangle(cr, x - 4, base - 140, 8, 26);
    cairo_rectangle(cr, x - 12, base - 132, 24, 7);
    paintFlat(cr, stone.base, 2.5);
}

} // namespace

// Strictly back to front. The ground is opaque from the horizon down, so it cuts off the feet of
// the front stones and the lower edge of the mist; the grass then softens that hard line.
void drawGraveField(cairo_t* cr) {
    drawDuskSky(cr);
    crypt(cr, 1480, kHorizonY - 16);
    drawGraveyardProps(cr, kHorizonY, 1.0, 30);
    mist(cr, kHorizonY - 20, 33);
    groundBand(cr, kStageWidth, kHorizonY, kStageHeight, {hex(0x6e4a3c), hex(0x3e2822), hex(0x2a1a16), 31});
    grassFringe(cr, kStageWidth, kHorizonY + 2, hex(0x3a3026), 32);
}

void drawStage(int stage, cairo_t* cr) {
    switch (stage) {
    case 1:
        drawGraveField(cr);
        break;
    case 2:
        drawTownStreet(cr);
        break;
    // Stage 3 and any unknown number end up here.
    default:
        drawBurningFarm(cr);
        break;
    }
}

} // namespace assetgen::art
