#pragma once
// Painting the current path in the house style: flat fill, one highlight and one shadow crescent
// (light from the upper left), dark outline. Every function consumes the current path.
#include "art/draw/Palette.h"

#include <cairo.h>

namespace assetgen::art {

// shade: how far the highlight and shadow crescents reach into the shape, in user units.
void paintShape(cairo_t* cr, const Material& m, double shade, double outline = palette::outlineWidth);
// Flat fill and outline, no shading (small details).
void paintFlat(cairo_t* cr, Rgb fill, double outline = palette::outlineWidth, double alpha = 1.0);
// Outline only.
void strokeOutline(cairo_t* cr, double width = palette::outlineWidth, Rgb colour = palette::outline);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star or burst: n points alternating between outer and inner radius.
void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation = 0);
// An arrow from (x0, y0) to the tip (x1, y1): a shaft of the given width and a head twice as wide.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width);

} // namespace assetgen::art
