// The loading picture and the main menu's background.
#include "art/textures/Menus.h"

#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/draw/Text.h"
#include "art/textures/Scenery.h"
#include "art/textures/Stages.h"
#include "art/textures/Title.h"

#include <cmath>

namespace assetgen::art {

void drawLoading(cairo_t* cr) {
    verticalGradient(cr, 0, 0, kStageWidth, kStageHeight,
                     {{0, hex(0x0e0814)}, {0.7, hex(0x2a1230)}, {1, hex(0x12080e)}});
    stars(cr, kStageWidth, 400, 90, 81);
    moon(cr, 1180, 200, 60, hex(0xf7e2b4), 0.25);
    ridge(cr, kStageWidth, 560, 60, kStageHeight, hex(0x1a0e1e), 82);
    Rng rng(83);
    for (double x = 40; x < kStageWidth; x += rng.range(90, 160))
        tombstone(cr, x, 640 + rng.range(0, 20), rng.range(34, 50), rng.range(50, 90), rng.irange(0, 3),
                  rng.range(-0.2, 0.2), hex(0x3a3446));
    drawDrippingText(cr, "GRAVE FIELD", 104, 896, 330, 84);
    drawText(cr, "LOADING...", 40, 896, 500, {palette::paper, 3.5});
}

void drawMainMenu(cairo_t* cr) {
    drawDuskSky(cr);
    drawGraveyardProps(cr, kHorizonY, 1.0, 90);
    groundBand(cr, kStageWidth, kHorizonY, kStageHeight, {hex(0x6e4a3c), hex(0x3e2822), hex(0x2a1a16), 91});
    grassFringe(cr, kStageWidth, kHorizonY + 2, hex(0x3a3026), 92);
    // Hands clawing out of the graves in front.
    const double hands[][3] = {
        {300, 700, -0.2}, {560, 740, 0.15}, {1010, 716, -0.1}, {1330, 748, 0.25}, {1560, 705, -0.15}};
    for (const auto& h : hands)
        risingHand(cr, h[0], h[1], 120, h[2], hex(0x8fa36b));
    // Title left of the play button (which stands at the band's right edge, 0.66 up the screen) and
    // clear of the quit button at the screen's left edge.
    drawDrippingText(cr, "GRAVE", 132, 872, 92, 93);
    drawDrippingText(cr, "FIELD", 132, 872, 212, 94);
}

} // namespace assetgen::art
