/*
 * Draws the icon as vector paths on a 256-unit square and writes it twice, as PNG and as SVG.
 * drawIcon() works on whichever context it is given, so both files show the same picture. It
 * paints from back to front: the sky with moon and ground, then the stone, then the hand, each
 * covering what lies behind it.
 */
#include "art/icon/AppIcon.h"

#include "art/draw/Paint.h"
#include "art/draw/Palette.h"
#include "common/Png.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>

namespace assetgen::art {

namespace {

// Side length in drawing units; in the PNG one unit is one pixel.
constexpr double kSize = 256;

// A rounded square of dusk sky (gradient allowed: it is the icon's background) with a low moon.
void sky(cairo_t* cr) {
    roundedRect(cr, 8, 8, kSize - 16, kSize - 16, 40);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, kSize - 8);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.17, 0.09, 0.27);
    cairo_pattern_add_color_stop_rgb(g, 0.65, 0.62, 0.25, 0.36);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.50, 0.27);
    cairo_set_source(cr, g);
    // The path is kept because the outline below strokes the same square.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokeOutline(cr, 8);
    cairo_save(cr);
    // The 8-unit outline is centred on the square's edge at 8 and reaches inward to 12. Clipping
    // there, with the radius cut from 40 to 36, keeps the moon and the ground off the frame.
    roundedRect(cr, 12, 12, kSize - 24, kSize - 24, 36);
    cairo_clip(cr);
    cairo_arc(cr, 178, 84, 40, 0, 2 * M_PI);
    paintFlat(cr, hex(0xf6e7b4), 4);
    // The ground: packed earth across the bottom.
    cairo_move_to(cr, 0, 196);
    cairo_curve_to(cr, 70, 184, 170, 188, kSize, 180);
    cairo_line_to(cr, kSize, kSize);
    cairo_line_to(cr, 0, kSize);
    cairo_close_path(cr);
    // The ground's sides and bottom lie beyond the clip, so only the outline along its upper edge
    // shows.
    paintShape(cr, material(hex(0x5b3b2e)), 0.2, 6);
    cairo_restore(cr);
}

void tombstone(cairo_t* cr) {
    cairo_move_to(cr, 58, 200);
    cairo_line_to(cr, 58, 110);
    // With y pointing down, the arc from pi to 2 pi passes over the top, from (58, 110) through
    // (108, 60) to (158, 110).
    cairo_arc(cr, 108, 110, 50, M_PI, 2 * M_PI);
    cairo_line_to(cr, 158, 200);
    cairo_close_path(cr);
    paintShape(cr, material(hex(0x8d8ca0)), 0.35, 7);
    // A cross cut into the stone.
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, palette::outline, 0.85);
    cairo_move_to(cr, 108, 92);
    cairo_line_to(cr, 108, 150);
    cairo_move_to(cr, 88, 112);
    cairo_line_to(cr, 128, 112);
    // Both bars go into one stroke, so the translucent colour does not darken where they cross.
    cairo_stroke(cr);
}

// Grey-green fingers reaching up in front of the stone, the torn sleeve in the shirt's purple.
void hand(cairo_t* cr) {
    const Material skin = material(hex(0x8fa36b));
    cairo_move_to(cr, 168, 232);
    cairo_line_to(cr, 172, 176);
    cairo_line_to(cr, 160, 150);
    cairo_line_to(cr, 166, 146);
    cairo_line_to(cr, 178, 164);
    cairo_line_to(cr, 176, 130);
    cairo_line_to(cr, 184, 128);
    cairo_line_to(cr, 188, 160);
    cairo_line_to(cr, 192, 124);
    cairo_line_to(cr, 200, 126);
    cairo_line_to(cr, 199, 162);
    cairo_line_to(cr, 208, 132);
    cairo_line_to(cr, 216, 136);
    cairo_line_to(cr, 206, 178);
    cairo_line_to(cr, 204, 232);
    cairo_close_path(cr);
    paintShape(cr, skin, 0.25, 6);
    // The sleeve is painted after the hand and reaches past it at the sides and bottom, hiding the
    // wrist's lower edge.
    cairo_move_to(cr, 162, 236);
    cairo_line_to(cr, 166, 204);
    cairo_line_to(cr, 176, 212);
    cairo_line_to(cr, 186, 200);
    cairo_line_to(cr, 196, 212);
    cairo_line_to(cr, 210, 202);
    cairo_line_to(cr, 212, 236);
    cairo_close_path(cr);
    paintShape(cr, material(hex(0x6b5a8e)), 0.3, 6);
}

void drawIcon(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    sky(cr);
    tombstone(cr);
    hand(cr);
}

} // namespace

void writeAppIcons(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kSize), int(kSize));
    cairo_t* cr = cairo_create(png);
    drawIcon(cr);
    cairo_destroy(cr);
    // The surface must still exist here; only the context is released before the pixels are
    // written.
    writePng(dir / "gravefield.png", png);
    cairo_surface_destroy(png);

    const std::string svgPath = (dir / "gravefield.svg").string();
    cairo_surface_t* svg = cairo_svg_surface_create(svgPath.c_str(), kSize, kSize);
    // The version is set before any drawing goes to the surface.
    cairo_svg_surface_restrict_to_version(svg, CAIRO_SVG_VERSION_1_1);
    cr = cairo_create(svg);
    drawIcon(cr);
    cairo_destroy(cr);
    // Finishing completes the SVG file and allows no more drawing, so the context is released
    // first.
    cairo_surface_finish(svg);
    cairo_surface_destroy(svg);
}

} // namespace assetgen::art
