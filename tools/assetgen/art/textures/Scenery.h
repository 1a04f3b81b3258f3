#pragma once
// Building blocks of the stage and menu pictures. Coordinates are cairo's (y down); "base" is the
// y where a prop stands. Backgrounds may use gradients; props follow the flat outlined style.
#include "art/draw/Palette.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen::art {

constexpr int kStageWidth = 1792, kStageHeight = 768;
constexpr double kHorizonY = kStageHeight - 170; // top of the ground band

struct GradientStop {
    double at;
    Rgb colour;
};

void verticalGradient(cairo_t* cr, double x, double y, double w, double h,
                      const std::vector<GradientStop>& stops);
void stars(cairo_t* cr, double w, double h, int count, uint64_t seed);
void moon(cairo_t* cr, double x, double y, double r, Rgb colour, double glowAlpha);
// A silhouette ridge between y0 and y0 + amplitude, filled down to bottom.
void ridge(cairo_t* cr, double w, double y0, double amplitude, double bottom, Rgb colour, uint64_t seed);
// Long flat clouds.
void cloudBank(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double alpha, uint64_t seed);
// The ground band: base colour, bands widening toward the viewer, a few flat details.
struct GroundStyle {
    Rgb far, near, line;
    uint64_t seed;
};
void groundBand(cairo_t* cr, double w, double top, double bottom, const GroundStyle& style);
// Grass tufts along the ground's top edge (short: they never hide feet).
void grassFringe(cairo_t* cr, double w, double y, Rgb colour, uint64_t seed);

void tombstone(cairo_t* cr, double x, double base, double w, double h, int shape, double tilt, Rgb stone);
void brokenFence(cairo_t* cr, double x0, double x1, double base, double h, Rgb wood, uint64_t seed);
void deadTree(cairo_t* cr, double x, double base, double h, Rgb colour, uint64_t seed);
void house(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Rgb roof, uint64_t seed);
void streetLamp(cairo_t* cr, double x, double base, double h);
void barn(cairo_t* cr, double x, double base, double w, double h);
void flames(cairo_t* cr, double x, double base, double w, double h, uint64_t seed);
void smokePlume(cairo_t* cr, double x, double base, double w, double h, Rgb colour, double alpha,
                uint64_t seed);
void cornRow(cairo_t* cr, double x0, double x1, double base, double h, uint64_t seed);
// A rough wooden board with grain and two nails: the menus' sign material.
void woodPlank(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, Rgb wood = palette::wood);
// A zombie hand reaching out of the ground (menu decoration).
void risingHand(cairo_t* cr, double x, double base, double h, double lean, Rgb skin);

} // namespace assetgen::art
