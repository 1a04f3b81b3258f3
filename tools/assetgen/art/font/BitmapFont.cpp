/*
 * Builds the bitmap font in two steps: one layout in whole design units, then a page image and a
 * text description both made from it. The image grows through the canvas scale and the text by
 * multiplying the laid-out integers, so the two agree only while they use the same scale.
 */
#include "art/font/BitmapFont.h"

#include "art/draw/Canvas.h"
#include "art/draw/Text.h"
#include "common/DrawScale.h"
#include "common/Png.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace assetgen::art {

namespace {

constexpr int kFirst = 32, kLast = 126;
constexpr int kCellSpacing = 2; // between cells in the page

struct Cell {
    int id = 0;
    int x = 0, y = 0, w = 0, h = 0; // in the page
    int xoffset = 0, yoffset = 0, xadvance = 0;
};

struct Layout {
    int lineHeight = 0, base = 0, pageW = 512, pageH = 0;
    std::vector<Cell> cells;
};

Layout layoutGlyphs() {
    const Typeface& tf = Typeface::instance();
    const double px = kFontPixelSize, pad = kFontOutline + 1; // one more pixel for antialiasing
    Layout l;
    // The baseline sits one outline below the line's top, leaving room for the stroke above the
    // tallest glyphs.
    l.base = int(std::lround(kFontOutline + tf.ascender(px)));
    l.lineHeight = int(std::lround(tf.ascender(px) - tf.descender(px) + 2 * kFontOutline));
    for (int c = kFirst; c <= kLast; ++c) {
        Cell cell;
        cell.id = c;
        cell.xadvance = int(std::lround(tf.glyphAdvance(char(c), px))) + kFontLetterSpacing;
        const GlyphBox b = tf.glyphBox(char(c), px);
        // A glyph without ink keeps w = 0: packing and drawing skip it, but its entry is still
        // written so that its advance counts.
        if (c != ' ' && b.xMax > b.xMin) {
            // Rounds outward so no ink is lost: with pad 4, xMin 2.3 gives offset -2, xMax 20.6
            // gives a right edge of 25, and the width is 27. Glyph boxes have y up, hence the
            // subtraction from base below.
            cell.xoffset = int(std::floor(b.xMin - pad));
            cell.yoffset = int(std::floor(l.base - b.yMax - pad));
            cell.w = int(std::ceil(b.xMax + pad)) - cell.xoffset;
            cell.h = int(std::ceil(l.base - b.yMin + pad)) - cell.yoffset;
        }
        l.cells.push_back(cell);
    }
    // Shelves of glyphs, tallest first.
    std::vector<Cell*> order;
    // These pointers reach into l.cells, which must not grow from here on. Sorting them leaves the
    // cells themselves in character order.
    for (Cell& c : l.cells)
        order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const Cell* a, const Cell* b) { return a->h > b->h; });
    int x = 0, y = 0, shelf = 0;
    for (Cell* c : order) {
        if (c->w == 0) continue;
        if (x + c->w > l.pageW) {
            x = 0;
            y += shelf + kCellSpacing;
            shelf = 0;
        }
        c->x = x;
        c->y = y;
        x += c->w + kCellSpacing;
        shelf = std::max(shelf, c->h);
    }
    // Doubles until the last shelf fits: shelves ending at 130 give 64, 128, then 256.
    l.pageH = 64;
    while (l.pageH < y + shelf)
        l.pageH *= 2;
    return l;
}

void renderPage(const Layout& l, const std::filesystem::path& file) {
    const Typeface& tf = Typeface::instance();
    Canvas page(l.pageW, l.pageH);
    cairo_t* cr = page.cr();
    for (const Cell& c : l.cells) {
        if (c.w == 0) continue;
        const char s[2] = {char(c.id), 0};
        cairo_save(cr);
        cairo_rectangle(cr, c.x, c.y, c.w, c.h);
        cairo_clip(cr);
        cairo_new_path(cr);
        // Undoes the cell's offsets to find the pen: a cell at x 100 with xoffset -2 puts it at
        // 102.
        tf.appendPath(cr, s, kFontPixelSize, c.x - c.xoffset, c.y + l.base - c.yoffset);
        // The stroke is centred on the glyph's edge, so twice the width leaves kFontOutline
        // outside. The white fill must come second to cover the inner half.
        cairo_set_line_width(cr, 2 * kFontOutline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, palette::outline);
        cairo_stroke_preserve(cr);
        setColor(cr, palette::white);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    writePng(file, page.surface());
}

// In the page's pixels: the layout's design units times the scale, so a text is as wide at every scale.
std::string fntText(const Layout& l, int s) {
    const Typeface& tf = Typeface::instance();
    std::string out;
    char buf[256];
    std::snprintf(
        buf, sizeof buf,
        "info face=\"DejaVu Sans Bold\" size=%d bold=1 italic=0 charset=\"\" unicode=0 stretchH=100 "
        "smooth=1 aa=1 padding=0,0,0,0 spacing=%d,%d outline=%d\n",
        int(kFontPixelSize) * s, kCellSpacing * s, kCellSpacing * s, int(kFontOutline) * s);
    out += buf;
    std::snprintf(buf, sizeof buf, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n",
                  l.lineHeight * s, l.base * s, l.pageW * s, l.pageH * s);
    out += buf;
    out += "page id=0 file=\"font.png\"\n";
    std::snprintf(buf, sizeof buf, "chars count=%zu\n", l.cells.size());
    out += buf;
    for (const Cell& c : l.cells) {
        std::snprintf(
            buf, sizeof buf,
            "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
            c.id, c.x * s, c.y * s, c.w * s, c.h * s, c.xoffset * s, c.yoffset * s, c.xadvance * s);
        out += buf;
    }
    // Collected first because the count line has to precede the pairs.
    std::vector<std::string> kerns;
    for (int a = kFirst; a <= kLast; ++a) {
        for (int b = kFirst; b <= kLast; ++b) {
            // Rounded before scaling, to stay in step with the advances: -0.6 becomes -1, then -2
            // at scale 2, where rounding -1.2 would give -1.
            const int k = int(std::lround(tf.kerning(char(a), char(b), kFontPixelSize)));
            if (k == 0) continue;
            std::snprintf(buf, sizeof buf, "kerning first=%d second=%d amount=%d\n", a, b, k * s);
            kerns.emplace_back(buf);
        }
    }
    if (!kerns.empty()) {
        std::snprintf(buf, sizeof buf, "kernings count=%zu\n", kerns.size());
        out += buf;
        for (const std::string& k : kerns)
            out += k;
    }
    return out;
}

} // namespace

void writeFont(const std::filesystem::path& graphicsDir) {
    const Layout l = layoutGlyphs();
    renderPage(l, graphicsDir / "font.png");
    std::ofstream f(graphicsDir / "font.fnt", std::ios::binary);
    f << fntText(l, drawScale());
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write font.fnt\n");
        std::exit(1);
    }
}

} // namespace assetgen::art
