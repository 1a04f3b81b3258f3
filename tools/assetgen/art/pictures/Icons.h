#pragma once
// Small drawings shared by several pictures (HUD, items, tutorial): each draws at a centre and size.
#include "art/draw/Palette.h"

#include <cairo.h>

namespace assetgen::art {

// A shotgun shell standing upright, h tall. Colours are switched for the empty-slot variant.
void drawShellIcon(cairo_t* cr, double cx, double cy, double h, bool empty = false);
// A heart w wide.
void drawHeart(cairo_t* cr, double cx, double cy, double w, bool empty = false);
// A pineapple grenade h tall (lever on the right).
void drawGrenadeIcon(cairo_t* cr, double cx, double cy, double h);
// A skull w wide.
void drawSkull(cairo_t* cr, double cx, double cy, double w);
// A padlock h tall.
void drawPadlock(cairo_t* cr, double cx, double cy, double h);
// A music note (two joined quavers) h tall.
void drawMusicNote(cairo_t* cr, double cx, double cy, double h, Rgb colour);
// A pointing hand, fingertip at (x, y), h tall.
void drawTapHand(cairo_t* cr, double x, double y, double h);
// The heart's path only.
void heartPath(cairo_t* cr, double cx, double cy, double w);

} // namespace assetgen::art
