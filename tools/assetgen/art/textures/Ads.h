#pragma once
// The cross-promotion panel's pictures: nine house-ad banners (one per studio game; id 4 is this
// game), the close button and a store badge of our own design.
#include <cairo.h>

#include <filesystem>

namespace assetgen::art {

constexpr int kBannerWidth = 720, kBannerHeight = 432; // shown at 0.8: 576 x 346 design units
constexpr int kBannerCount = 9;

// The banner file of id 1..9, e.g. "ad_gravefield.pvr".
const char* bannerFileName(int id);
void drawBanner(cairo_t* cr, int id);
void drawCloseButton(cairo_t* cr, int size);
void drawStoreBadge(cairo_t* cr, int width, int height);

} // namespace assetgen::art
