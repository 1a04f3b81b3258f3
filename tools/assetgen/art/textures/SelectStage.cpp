// The stage select pictures: three framed stage thumbnails exactly where the menu's touch areas are,
// locked stages greyed with a padlock and a clear plate for the unlock labels the game writes,
// and a BACK sign in the back area.
#include "art/draw/Paint.h"
#include "art/draw/Text.h"
#include "art/pictures/Icons.h"
#include "art/textures/Menus.h"
#include "art/textures/Scenery.h"

#include <cmath>

namespace assetgen::art {

namespace {

// A touch area as the menu states it: x from the band's left edge, y up from the bottom.
struct Area {
    double a, w, b, h;
};

constexpr Area kBack{80, 140, 15, 90};
constexpr Area kStages[3] = {{25, 475, 315, 355}, {530, 460, 400, 340}, {555, 450, 20, 345}};
// Centre of the unlock labels of stages 2 and 3 (x from the band's left edge, y up), first to last line.
constexpr double kLabelX[3] = {0, 760, 785};
constexpr double kLabelTop[3] = {0, 548, 193}, kLabelBottom[3] = {0, 468, 113};
const char* const kStageNames[3] = {"THE GRAVE FIELD", "NIGHT STREET", "BURNING FARM"};

struct Box {
    double x, y, w, h; // picture pixels, y down
};

Box toPicture(const Area& a) {
    return {kBandLeft + a.a, kStageHeight - a.b - a.h, a.w, a.h};
}
Box inset(const Box& b, double d) {
    return {b.x + d, b.y + d, b.w - 2 * d, b.h - 2 * d};
}

// Which part of each stage the thumbnail shows: its most telling stretch (the farm's barn stands right).
constexpr double kThumbnailLeft[3] = {0, 100, 420};

void thumbnail(cairo_t* cr, const Box& inner, cairo_surface_t* stage, double left, bool locked) {
    const double srcX = left, srcY = 150, srcW = 1000, srcH = kStageHeight - srcY;
    const double s = std::max(inner.w / srcW, inner.h / srcH);
    cairo_save(cr);
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    cairo_clip(cr);
    cairo_translate(cr, inner.x, inner.y);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, stage, -srcX, -srcY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    if (locked) {
        cairo_save(cr);
        cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        setColor(cr, hex(0x808080));
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        setColor(cr, hex(0x000000), 0.5); // darker, and still grey
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    strokeOutline(cr, 4);
}

void stageFrame(cairo_t* cr, int index, bool locked, cairo_surface_t* stage) {
    const Box outer = inset(toPicture(kStages[index]), 6);
    roundedRect(cr, outer.x, outer.y, outer.w, outer.h, 10);
    paintShape(cr, material(locked ? hex(0x5a5058) : palette::wood), 6, 4);
    const Box inner = inset(outer, 14);
    thumbnail(cr, inner, stage, kThumbnailLeft[index], locked);
    for (double cx : {outer.x + 8, outer.x + outer.w - 8})
        for (double cy : {outer.y + 8, outer.y + outer.h - 8}) {
            cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
            paintShape(cr, material(hex(0x9aa0a8)), 1.5, 2);
        }
    // Name sign along the top edge.
    const double signW = std::min(outer.w - 60, 330.0);
    woodPlank(cr, outer.x + (outer.w - signW) / 2, outer.y - 4, signW, 46, 200 + uint64_t(index),
              locked ? hex(0x6a6068) : palette::wood);
    const char* name = kStageNames[index];
    drawText(cr, name, fitText(name, 28, signW - 50), outer.x + outer.w / 2, outer.y + 19,
             {locked ? hex(0xb8b0b8) : palette::paper, 3});
    if (!locked) return;
    // The unlock labels go on a dark plate; the padlock sits between it and the name sign.
    const double labelX = kBandLeft + kLabelX[index];
    const double top = kStageHeight - kLabelTop[index] - 26, bottom = kStageHeight - kLabelBottom[index] + 26;
    roundedRect(cr, labelX - 195, top, 390, bottom - top, 14);
    setColor(cr, hex(0x0c0810), 0.72);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x8a7a8e));
    cairo_stroke(cr);
    const double lockSpace = top - (outer.y + 44);
    drawPadlock(cr, labelX, outer.y + 44 + lockSpace / 2, std::min(100.0, lockSpace - 12));
}

void backSign(cairo_t* cr) {
    const Box b = inset(toPicture(kBack), 8);
    woodPlank(cr, b.x, b.y, b.w, b.h, 210);
    arrow(cr, b.x + 38, b.y + b.h / 2, b.x + 12, b.y + b.h / 2, 12);
    paintShape(cr, material(palette::hudYellow), 2, 2.5);
    drawText(cr, "BACK", 30, b.x + b.w / 2 + 14, b.y + b.h / 2, {palette::paper, 3});
}

} // namespace

void drawSelectStage(cairo_t* cr, int openStages, cairo_surface_t* const stagePictures[3]) {
    // The grave field by night, dimmed, behind everything.
    cairo_set_source_surface(cr, stagePictures[0], 0, 0);
    cairo_paint(cr);
    setColor(cr, hex(0x0e0816), 0.62);
    cairo_paint(cr);
    drawText(cr, "SELECT STAGE", 46, kBandLeft + 262, 44, {palette::hudYellow, 4});
    for (int i = 0; i < 3; ++i)
        stageFrame(cr, i, i >= openStages, stagePictures[i]);
    backSign(cr);
}

} // namespace assetgen::art
