/*
 * Composes a PNG of a 16:9 play screen from frames cut out of the loaded sheets. It paints back to
 * front: background, actors, HUD, a dim layer, then the tutorial pictures, whose places are
 * computed from the sizes and positions of what they explain. Frames are found by name and drawn
 * through one helper that turns y-up design coordinates into cairo's y-down ones. A frame that is
 * not found has size 0 and is left undrawn, so the rest of the picture is still made.
 */
#include "art/review/HudPreview.h"

#include "art/draw/Canvas.h"
#include "art/draw/Text.h"
#include "common/Png.h"
#include "common/Pvr.h"

#include <cmath>
#include <string>

namespace assetgen::art {

namespace {

// W is about 1365.33, and S, about 170.67, is the left edge of a 1024-wide 4:3 band centred in it.
constexpr double H = 768, W = 768.0 * 16 / 9, S = (W - H * 1.3333334) * 0.5;

// Points into the loaded sheets, so it is valid only while they live and their frame lists stay
// unchanged.
struct Placed {
    const Sheet* sheet = nullptr;
    const SheetFrame* frame = nullptr;
    double w() const { return frame ? frame->sourceW : 0; }
    double h() const { return frame ? frame->sourceH : 0; }
};

Placed lookup(const std::vector<std::unique_ptr<Sheet>>& sheets, const std::string& name) {
    for (const auto& s : sheets)
        for (const SheetFrame& f : s->frames)
            if (f.name == name) return {s.get(), &f};
    return {};
}

// Draws a frame with its anchor at design point (x, y), y up.
void put(cairo_t* cr, const Placed& p, double x, double y, double ax = 0.5, double ay = 0.5, double alpha = 1,
         double scale = 1) {
    if (!p.frame) return;
    cairo_surface_t* pic = extractFrame(*p.sheet, *p.frame);
    cairo_save(cr);
    // ax and ay are fractions of the picture from its left and bottom edges: ay 1 puts the top
    // edge on y, ay 0 the bottom edge. scale affects only the picture, so callers scale x and y
    // themselves.
    cairo_translate(cr, x - p.w() * ax * scale, (H - y) - p.h() * (1 - ay) * scale);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(pic);
}

// The player and a few zombies on their ground lines, scaled by the width unit as the game does.
void actors(cairo_t* cr, const std::vector<std::unique_ptr<Sheet>>& sheets) {
    const double wu = W / 1024;
    const int layers[] = {10, 5, 0};
    for (int k = 0; k < 3; ++k) { // farthest first
        // k 0 gives zombie3 on layer 10 at (620, 165) units and k 2 gives zombie1 on layer 0 at
        // (1140, 115).
        const std::string z = "zombie" + std::to_string(3 - k) + "_walk_";
        const double x = (620 + 260 * k) * wu, y = (115 + 5 * layers[k]) * wu;
        put(cr, lookup(sheets, z + "lower_01.psd"), x, y, 0.5, 0.5, 1, wu);
        put(cr, lookup(sheets, z + "upper_01.psd"), x, y, 0.5, 0.5, 1, wu);
    }
    for (const char* part : {"player_idle_legs_01.psd", "player_idle_lefthand_01.psd",
                             "player_idle_body_01.psd", "player_idle_righthand_01.psd"})
        put(cr, lookup(sheets, part), 120 * wu, 165 * wu, 0.5, 0.5, 1, wu);
}

// Labels as the bitmap font draws them: white glyphs, dark outline, tinted.
void label(cairo_t* cr, const char* text, double x, double y, double scale, Rgb tint,
           Align align = Align::Center) {
    drawText(cr, text, 40 * scale, x, H - y, {tint, 3 * scale}, align);
}

} // namespace

void writeHudPreview(const std::filesystem::path& graphicsDir,
                     const std::vector<std::unique_ptr<Sheet>>& sheets, const std::filesystem::path& file) {
    Canvas c{int(W), int(H)};
    cairo_t* cr = c.cr();
    if (cairo_surface_t* bg = readPvr(graphicsDir / "playscreen1.pvr")) {
        cairo_set_source_surface(cr, bg, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(bg);
    }
    actors(cr, sheets);
    const Placed pause = lookup(sheets, "hud_pause.psd"), shell = lookup(sheets, "hud_bullets.psd"),
                 slot = lookup(sheets, "hud_bullets_d.psd"), life = lookup(sheets, "hud_lives.psd"),
                 lifeSlot = lookup(sheets, "hud_lives_d.psd"), score = lookup(sheets, "hud_score.psd"),
                 grenade = lookup(sheets, "hud_grenades.psd");
    put(cr, pause, W - 0.75 * pause.w(), H - 1.75 * pause.h());
    // Centres lie at 0.7, 1.3, 1.9 and 2.5 shell widths; the empty slots are drawn at about 0.7
    // opacity.
    for (int i = 0; i < 4; ++i) // two of four shells
        put(cr, i < 2 ? shell : slot, 0.7 * shell.w() + 0.6 * shell.w() * i, H - 0.5 * shell.h(), 0.5, 0.5,
            i < 2 ? 1 : 178 / 255.0);
    for (int i = 0; i < 4; ++i) // three of four lives
        put(cr, i < 3 ? life : lifeSlot, W - (i + 1) * life.w(), H - 0.5 * life.h(), 0.5, 0.5,
            i < 3 ? 1 : 178 / 255.0);
    const double sx = S + 540, sy = H - 0.5 * score.h();
    put(cr, score, sx, sy);
    label(cr, "1234567", sx, sy + 10, 1, hex(0xffe608));
    label(cr, "BEST:20000", sx, sy - 30, 0.6, hex(0x0dffff));
    const double gx = grenade.w(), gy = H - 1.5 * grenade.h();
    put(cr, grenade, gx, gy);
    label(cr, "x2", gx + 0.6 * grenade.w(), gy, 1.1, hex(0xffffff), Align::Left);

    // The tutorial over the dim overlay.
    cairo_set_source_rgba(cr, 76 / 255.0, 0, 0, 127 / 255.0);
    cairo_paint(cr);
    // The third shell again: 0.7 + 2 * 0.6 = 1.9 widths. The picture's left edge goes to that
    // shell's right edge, its top to the top of the screen.
    const double x3 = 0.7 * shell.w() + 1.2 * shell.w(), y3 = H - 0.5 * shell.h();
    const Placed ammo = lookup(sheets, "hud_tutorial_ammo.psd");
    put(cr, ammo, std::trunc(x3) + shell.w() / 2, std::trunc(y3 + shell.h() / 2 - ammo.h() / 2), 0, 0.5);
    const Placed tScore = lookup(sheets, "hud_tutorial_score.psd");
    put(cr, tScore, std::trunc(sx), std::trunc(sy - (score.h() / 2 + tScore.h() / 2)));
    const Placed tLives = lookup(sheets, "hud_tutorial_lives.psd");
    // xl is the third life from the right; half a width further right is W - 2.5 widths, the
    // middle of the row of four.
    const double xl = W - 3 * life.w(), yl = H - 0.5 * life.h();
    put(cr, tLives, std::trunc(xl) + life.w() / 2, std::trunc(yl - (life.h() / 2 + tLives.h() / 2)));
    put(cr, lookup(sheets, "hud_tutorial_shoot_tap.psd"), std::trunc(W) * 0.5, std::trunc(H) * 0.5);
    const double wu = W / 1024;
    const Placed legs = lookup(sheets, "player_idle_legs_01.psd");
    const double halfWidth = legs.frame ? legs.w() * wu / 2 : 60;
    put(cr, lookup(sheets, "hud_tutorial_reload_tap.psd"), std::trunc(120 * wu) + 0.5 * halfWidth,
        std::trunc(165 * wu), 0, 0.5);
    // The anchor (0, 1) is the picture's top-left corner. gx equals the button's width, so the
    // left edge falls at x 0.
    put(cr, lookup(sheets, "hud_tutorial_grenade.psd"), std::trunc(gx) - grenade.w(), std::trunc(gy), 0, 1);
    writePng(file, c.surface());
}

} // namespace assetgen::art
