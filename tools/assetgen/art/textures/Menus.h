#pragma once
// Full-screen menu pictures, 1792 x 768 like the stages, shown centred: the 4:3 band where the menus
// place their widgets spans x 384..1408 of the picture (design x = picture x - 896 + W / 2).
#include <cairo.h>

namespace assetgen::art {

constexpr double kBandLeft = 384; // the user-interface band's left edge in picture pixels

void drawLoading(cairo_t* cr);
void drawMainMenu(cairo_t* cr);
// Picture k of the stage select: stages 1..openStages open, the rest locked; stagePictures are the
// three stage backgrounds, used for the thumbnails.
void drawSelectStage(cairo_t* cr, int openStages, cairo_surface_t* const stagePictures[3]);

} // namespace assetgen::art
