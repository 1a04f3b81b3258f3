#pragma once
// The "GRAVE FIELD" lettering: heavy blood-red letters with drips, used by the menus and the banner.
#include "art/draw/Palette.h"

#include <cairo.h>

#include <string_view>

namespace assetgen::art {

constexpr Material kBloodPaint{hex(0xc4141e), hex(0xf05a4a), hex(0x6e0a10)};

// One line of dripping letters, centred on cx, capitals centred on cy.
void drawDrippingText(cairo_t* cr, std::string_view text, double px, double cx, double cy, unsigned seed,
                      const Material& paint = kBloodPaint, double dripLength = 1.0);

} // namespace assetgen::art
