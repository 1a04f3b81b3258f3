/*
 * Loads the font once through FreeType, records the printable ASCII glyphs as path operations in
 * font units, and replays them scaled to the requested em size. The measuring methods scale the
 * same stored units, so a width from advance() matches what appendPath() lays out. drawText()
 * measures, aligns and then paints through the shared instance. The face stays open after loading
 * because kerning and the vertical metrics are read from it on demand.
 */
#include "art/draw/Text.h"

#include "art/draw/Paint.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifndef GF_FONT_FILE
#error "GF_FONT_FILE must name the font"
#endif

namespace assetgen::art {

namespace {

// One glyph's outline in font units, y up, kept as a list of cairo path operations.
struct Glyph {
    struct Op {
        enum Kind { Move, Line, Curve, Close } kind;
        // Move and Line use the first pair, Curve uses all three pairs, and Close uses none.
        double p[6];
    };
    std::vector<Op> ops;
    double advance = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// State carried between FreeType's callbacks: the current point, which conicTo needs as its start,
// and whether a contour still has to be closed.
struct Decomposer {
    Glyph* g;
    double lastX = 0, lastY = 0;
    bool open = false;
};

int moveTo(const FT_Vector* to, void* user) {
    auto* d = static_cast<Decomposer*>(user);
    // FreeType reports no end of contour, so each new one closes the one before it; the
    // constructor closes the last.
    if (d->open) d->g->ops.push_back({Glyph::Op::Close, {}});
    d->g->ops.push_back({Glyph::Op::Move, {double(to->x), double(to->y)}});
    d->lastX = double(to->x);
    d->lastY = double(to->y);
    d->open = true;
    // Zero tells FreeType to go on; another value would stop the decomposition.
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    auto* d = static_cast<Decomposer*>(user);
    d->g->ops.push_back({Glyph::Op::Line, {double(to->x), double(to->y)}});
    d->lastX = double(to->x);
    d->lastY = double(to->y);
    return 0;
}

int conicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
    auto* d = static_cast<Decomposer*>(user);
    // Quadratic to cubic: control points two thirds of the way to the conic control.
    const double cx = double(c->x), cy = double(c->y), x = double(to->x), y = double(to->y);
    // From (0, 0) to (60, 0) with control (30, 60), the cubic controls become (20, 40) and (40,
    // 40).
    d->g->ops.push_back({Glyph::Op::Curve,
                         {d->lastX + 2.0 / 3.0 * (cx - d->lastX), d->lastY + 2.0 / 3.0 * (cy - d->lastY),
                          x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y}});
    d->lastX = x;
    d->lastY = y;
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* d = static_cast<Decomposer*>(user);
    d->g->ops.push_back(
        {Glyph::Op::Curve,
         {double(c1->x), double(c1->y), double(c2->x), double(c2->y), double(to->x), double(to->y)}});
    d->lastX = double(to->x);
    d->lastY = double(to->y);
    return 0;
}

} // namespace

struct Typeface::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    double unitsPerEm = 2048;
    std::array<Glyph, 128> glyphs;
    // Glyph indices by character code, kept because FreeType looks up kerning by index.
    std::array<FT_UInt, 128> index{};
};

Typeface::Typeface() : impl_(new Impl) {
    // The face is opened only if the library started, since || stops at the first error code.
    // Without a font the program ends here.
    if (FT_Init_FreeType(&impl_->library) || FT_New_Face(impl_->library, GF_FONT_FILE, 0, &impl_->face)) {
        std::fprintf(stderr, "assetgen: cannot load the font %s\n", GF_FONT_FILE);
        std::exit(1);
    }
    FT_Face face = impl_->face;
    impl_->unitsPerEm = face->units_per_EM;
    // The two zeros are shift and delta, so the callbacks get the outline's coordinates unchanged.
    FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    for (int c = 32; c < 127; ++c) {
        impl_->index[size_t(c)] = FT_Get_Char_Index(face, FT_ULong(c));
        // NO_SCALE keeps outlines and advances in font units. A glyph that fails to load stays
        // empty with a zero advance.
        if (FT_Load_Glyph(face, impl_->index[size_t(c)], FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP)) continue;
        Glyph& g = impl_->glyphs[size_t(c)];
        Decomposer d{&g};
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &d);
        if (d.open) g.ops.push_back({Glyph::Op::Close, {}});
        g.advance = double(face->glyph->advance.x);
        FT_BBox box;
        // The control box also encloses off-curve control points, so it can be larger than the ink
        // but never cuts it.
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        g.xMin = double(box.xMin);
        g.yMin = double(box.yMin);
        g.xMax = double(box.xMax);
        g.yMax = double(box.yMax);
    }
}

const Typeface& Typeface::instance() {
    static const Typeface typeface;
    return typeface;
}

static const Glyph& glyphOf(const Typeface::Impl* impl, char c) {
    const unsigned u = static_cast<unsigned char>(c);
    // Bytes from 128 up are drawn as '?', so a two-byte UTF-8 character shows two of them. Control
    // characters find an empty glyph and take no width.
    return impl->glyphs[u < 128 ? u : '?'];
}

double Typeface::glyphAdvance(char c, double px) const {
    return glyphOf(impl_, c).advance * px / impl_->unitsPerEm;
}

double Typeface::kerning(char left, char right, double px) const {
    if (!FT_HAS_KERNING(impl_->face)) return 0;
    FT_Vector k{};
    const auto l = static_cast<unsigned char>(left), r = static_cast<unsigned char>(right);
    // The index table covers ASCII only, so a pair with a higher byte gets no kerning.
    if (l >= 128 || r >= 128) return 0;
    FT_Get_Kerning(impl_->face, impl_->index[l], impl_->index[r], FT_KERNING_UNSCALED, &k);
    return double(k.x) * px / impl_->unitsPerEm;
}

GlyphBox Typeface::glyphBox(char c, double px) const {
    const Glyph& g = glyphOf(impl_, c);
    const double s = px / impl_->unitsPerEm;
    return {g.xMin * s, g.yMin * s, g.xMax * s, g.yMax * s};
}

double Typeface::ascender(double px) const {
    return double(impl_->face->ascender) * px / impl_->unitsPerEm;
}
double Typeface::descender(double px) const {
    return double(impl_->face->descender) * px / impl_->unitsPerEm;
}
double Typeface::capHeight(double px) const {
    return glyphBox('H', px).yMax;
}

double Typeface::advance(std::string_view text, double px, double tracking) const {
    double x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        x += glyphAdvance(text[i], px);
        // Kerning and tracking belong to the gaps between letters: three letters get two gaps and
        // nothing after the last.
        if (i + 1 < text.size()) x += kerning(text[i], text[i + 1], px) + tracking;
    }
    return x;
}

// Adds to the current path without clearing or painting it. The pen must move by the same steps as
// in advance(), or aligned text would drift from its measured width.
void Typeface::appendPath(cairo_t* cr, std::string_view text, double px, double x, double baselineY,
                          double tracking) const {
    const double s = px / impl_->unitsPerEm;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = glyphOf(impl_, text[i]);
        for (const Glyph::Op& op : g.ops) {
            auto X = [&](int k) { return x + op.p[k] * s; };
            // Font units run upward and cairo's y runs downward, hence the subtraction.
            auto Y = [&](int k) { return baselineY - op.p[k] * s; };
            switch (op.kind) {
            case Glyph::Op::Move:
                cairo_move_to(cr, X(0), Y(1));
                break;
            case Glyph::Op::Line:
                cairo_line_to(cr, X(0), Y(1));
                break;
            case Glyph::Op::Curve:
                cairo_curve_to(cr, X(0), Y(1), X(2), Y(3), X(4), Y(5));
                break;
            case Glyph::Op::Close:
                cairo_close_path(cr);
                break;
            }
        }
        x += g.advance * s;
        if (i + 1 < text.size()) x += kerning(text[i], text[i + 1], px) + tracking;
    }
}

void drawText(cairo_t* cr, std::string_view text, double px, double x, double cy, const TextStyle& style,
              Align align) {
    const Typeface& tf = Typeface::instance();
    const double width = tf.advance(text, px, style.tracking);
    const double left = align == Align::Left ? x : align == Align::Center ? x - width / 2 : x - width;
    // With capitals 30 px high and cy 100, the baseline is 115 and the capitals span 85 to 115.
    const double baseline = cy + tf.capHeight(px) / 2;
    cairo_new_path(cr);
    tf.appendPath(cr, text, px, left, baseline, style.tracking);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (style.outline > 0) {
        // A stroke is centred on the contour, so half of the doubled width falls outside; the fill
        // painted afterwards covers the inner half.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, style.outlineColour);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, style.fill);
    cairo_fill(cr);
}

double fitText(std::string_view text, double px, double maxWidth, double tracking) {
    const double w = Typeface::instance().advance(text, px, tracking);
    // Without tracking the width grows in proportion to px, so one ratio is enough: text 200 wide
    // at 40 px gets 30 px for a limit of 150. Empty text has no width and keeps px.
    return w <= maxWidth ? px : px * maxWidth / w;
}

} // namespace assetgen::art
