#pragma once
// Text drawn from the game's font (DejaVu Sans Bold) as cairo paths, so words inside pictures match
// the labels the game draws with the bitmap font.
#include "art/draw/Palette.h"

#include <cairo.h>

#include <string_view>

namespace assetgen::art {

struct GlyphBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // pixels, y up from the baseline, x from the pen
};

class Typeface {
public:
    static const Typeface& instance(); // the font file compiled in as GF_FONT_FILE

    // Appends the outlines of text, pen starting at (x, baselineY), em size px, y down as in cairo.
    void appendPath(cairo_t* cr, std::string_view text, double px, double x, double baselineY,
                    double tracking = 0) const;
    double advance(std::string_view text, double px, double tracking = 0) const; // with kerning
    double glyphAdvance(char c, double px) const;
    double kerning(char left, char right, double px) const;
    GlyphBox glyphBox(char c, double px) const;
    double ascender(double px) const;
    double descender(double px) const; // negative
    double capHeight(double px) const;

    struct Impl;

private:
    Typeface();
    Impl* impl_;
};

enum class Align { Left, Center, Right };

struct TextStyle {
    Rgb fill = palette::white;
    double outline = palette::outlineWidth; // drawn outside the glyphs
    Rgb outlineColour = palette::outline;
    double tracking = 0; // extra pixels between letters
};

// Draws one line whose capital letters are vertically centred on cy.
void drawText(cairo_t* cr, std::string_view text, double px, double x, double cy, const TextStyle& style = {},
              Align align = Align::Center);
// The largest em size at which text fits into maxWidth (no larger than px).
double fitText(std::string_view text, double px, double maxWidth, double tracking = 0);

} // namespace assetgen::art
