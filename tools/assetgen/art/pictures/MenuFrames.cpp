// Menu buttons and the pieces of the unlockable-music panel.
#include "art/draw/Canvas.h"
#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/draw/Text.h"
#include "art/pictures/Icons.h"
#include "art/pictures/Pictures.h"
#include "art/textures/Scenery.h"
#include "art/textures/Title.h"

#include <cmath>

namespace assetgen::art {

namespace {

Frame signButton(const char* name, const char* word, int w, int h, double px, uint64_t seed) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    woodPlank(cr, 4, 4, w - 8, h - 8, seed);
    const double size = fitText(word, px, w - 56);
    drawDrippingText(cr, word, size, w / 2.0, h / 2.0 - size * 0.06, unsigned(seed), material(palette::paper),
                     0.45);
    return c.toFrame(name);
}

// The options button turns all the time in the menu, so it is a cog (round, no word to turn upside down):
// a steel wheel of ten teeth round a wooden hub.
Frame cogButton() {
    const int size = 136;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0, cy = size / 2.0, outer = 62, root = 48;
    constexpr int kTeeth = 10;
    cairo_new_path(cr);
    for (int i = 0; i < kTeeth; ++i) {
        const double a = 2 * M_PI * i / kTeeth, half = M_PI / kTeeth;
        const double corners[4][2] = {
            {root, a - half}, {outer, a - half * 0.45}, {outer, a + half * 0.45}, {root, a + half}};
        for (const auto& [r, angle] : corners)
            cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
    paintShape(cr, material(hex(0x8d939b)), 7);
    cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
    paintShape(cr, material(palette::wood), 6);
    cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
    paintFlat(cr, palette::outline, 0);
    return c.toFrame("ui_main_options.psd");
}

Frame musicButton() {
    Canvas c(220, 150);
    cairo_t* cr = c.cr();
    woodPlank(cr, 6, 30, 208, 112, 31);
    drawMusicNote(cr, 48, 34, 56, palette::hudYellow);
    drawMusicNote(cr, 178, 30, 44, palette::hudCyan);
    drawText(cr, "MUSIC", 38, 110, 82, {palette::paper, 4});
    drawText(cr, "UNLOCKS", 22, 110, 118, {palette::hudYellow, 3});
    return c.toFrame("ui_selectstage_unlockablemusics.psd");
}

// A locked track's row: a dark stone band with a padlock; the game writes the condition on it.
Frame lockedRow() {
    const int w = 980, h = 120;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 8, w - 8, h - 16, 18);
    paintShape(cr, material(hex(0x3a3140)), 6);
    roundedRect(cr, 12, 16, w - 24, h - 32, 12);
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x6d6275));
    cairo_stroke(cr);
    drawPadlock(cr, 58, 58, 66);
    return c.toFrame("ui_unlockablemusics_locked.psd");
}

// The round plate the black track number is written on (10 pixels below the frame's middle).
Frame numberSpot() {
    Canvas c(72, 92);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 36, 18, 9, 0, 2 * M_PI);
    cairo_set_line_width(cr, 7);
    setColor(cr, palette::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0xb9bec6));
    cairo_stroke(cr);
    cairo_arc(cr, 36, 56, 32, 0, 2 * M_PI);
    paintShape(cr, material(palette::gold), 5);
    cairo_arc(cr, 36, 56, 25, 0, 2 * M_PI);
    setColor(cr, palette::paper);
    cairo_fill(cr);
    return c.toFrame("ui_unlockablemusics_numberspot.psd");
}

Frame unlockedIcon() {
    Canvas c(100, 100);
    cairo_t* cr = c.cr();
    // A record with a note on its label.
    cairo_arc(cr, 50, 50, 45, 0, 2 * M_PI);
    paintShape(cr, material(hex(0x2b2630)), 8);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, hex(0x5a5262));
    for (int r = 22; r <= 38; r += 6) {
        cairo_arc(cr, 50, 50, r, 3.6, 5.4);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 50, 50, 18, 0, 2 * M_PI);
    paintShape(cr, material(palette::green), 3);
    drawMusicNote(cr, 52, 52, 30, palette::paper);
    return c.toFrame("ui_unlockablemusics_unlockedicon.psd");
}

} // namespace

void drawMenuFrames(std::vector<Frame>& out) {
    out.push_back(signButton("ui_main_play.psd", "PLAY", 300, 140, 92, 11));
    out.push_back(cogButton());
    out.push_back(signButton("ui_main_quit.psd", "QUIT", 160, 80, 42, 13));
    out.push_back(musicButton());
    out.push_back(lockedRow());
    out.push_back(numberSpot());
    out.push_back(unlockedIcon());
}

} // namespace assetgen::art
