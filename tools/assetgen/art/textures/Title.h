#pragma once
// The "GRAVE FIELD" lettering: heavy blood-red letters with drips, used by the menus and the banner.
#include <cairo.h>

#include <string_view>

namespace assetgen::art {

// One line of dripping letters, centred on cx, capitals centred on cy.
void drawDrippingText(cairo_t* cr, std::string_view text, double px, double cx, double cy, unsigned seed);

} // namespace assetgen::art
