// HUD icons. Sizes matter: the game lays the rows out from each frame's width and height
// (shells 0.6 widths apart, lives one width apart, the score text centred on the score plate).
#include "art/draw/Canvas.h"
#include "art/draw/Paint.h"
#include "art/pictures/Icons.h"
#include "art/pictures/Pictures.h"

#include <cmath>

namespace assetgen::art {

namespace {

Frame shell(bool empty) {
    Canvas c(44, 60);
    drawShellIcon(c.cr(), 22, 30, 54, empty);
    return c.toFrame(empty ? "hud_bullets_d.psd" : "hud_bullets.psd");
}

Frame life(bool empty) {
    Canvas c(56, 56);
    drawHeart(c.cr(), 28, 29, 48, empty);
    return c.toFrame(empty ? "hud_lives_d.psd" : "hud_lives.psd");
}

// A round dark button plate: the HUD's two buttons share it.
void buttonPlate(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    paintShape(cr, material(hex(0x3b2f3f)), r * 0.12);
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x8a7a8e));
    cairo_stroke(cr);
}

Frame grenadeButton() {
    Canvas c(64, 64);
    buttonPlate(c.cr(), 32, 32, 29);
    drawGrenadeIcon(c.cr(), 31, 33, 44);
    return c.toFrame("hud_grenades.psd");
}

Frame pauseButton() {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    buttonPlate(cr, 32, 32, 29);
    for (double x : {21.0, 36.0}) {
        roundedRect(cr, x, 18, 8, 28, 2.5);
        paintShape(cr, material(palette::paper), 2, 2.5);
    }
    return c.toFrame("hud_pause.psd");
}

// The plate the score sits on (score text centred 10 above its middle, best score 30 below).
Frame scorePlate() {
    const int w = 300, h = 96;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 6, w - 8, h - 12, 22);
    setColor(cr, hex(0x1a1014), 0.72);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x6b5a8e));
    cairo_stroke(cr);
    roundedRect(cr, 10, 12, w - 20, h - 24, 17);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, hex(0x6b5a8e), 0.6);
    cairo_stroke(cr);
    drawSkull(cr, 30, 46, 30);
    drawSkull(cr, w - 30, 46, 30);
    return c.toFrame("hud_score.psd");
}

} // namespace

void drawHudFrames(std::vector<Frame>& out) {
    out.push_back(shell(false));
    out.push_back(shell(true));
    out.push_back(life(false));
    out.push_back(life(true));
    out.push_back(grenadeButton());
    out.push_back(pauseButton());
    out.push_back(scorePlate());
}

} // namespace assetgen::art
