#pragma once
// The three stage backgrounds, 1792 x 768, drawn from the left edge. The ground band is the bottom
// 170 pixels: zombies' feet fall between 10 and about 105 pixels above the bottom (layer 0 to 10
// across 4:3 to 21:9 screens), so it holds no tall prop.
#include <cairo.h>

namespace assetgen::art {

void drawGraveField(cairo_t* cr);       // stage 1: the grave field at dusk
void drawTownStreet(cairo_t* cr);       // stage 2: a town street at night
void drawBurningFarm(cairo_t* cr);      // stage 3: a burning farm
void drawStage(int stage, cairo_t* cr); // 1..3

// The stage-1 scenery without its ground details, for the menu pictures.
void drawDuskSky(cairo_t* cr);
void drawGraveyardProps(cairo_t* cr, double horizon, double scale, unsigned seed);

} // namespace assetgen::art
