// First-game tutorial pictures. Each is placed next to the HUD element it explains (see the
// anchors in the HUD layout), so its arrow starts at the edge that touches that element.
#include "art/draw/Canvas.h"
#include "art/draw/Paint.h"
#include "art/draw/Text.h"
#include "art/pictures/Icons.h"
#include "art/pictures/Pictures.h"

#include <cmath>

namespace assetgen::art {

namespace {

const TextStyle kTitle{palette::hudYellow, 3.5};
const TextStyle kBody{palette::white, 3};

void pointer(cairo_t* cr, double x0, double y0, double x1, double y1) {
    arrow(cr, x0, y0, x1, y1, 14);
    paintShape(cr, material(palette::hudYellow), 3, 3);
}

// Left edge touches the third shell; the shells' row is the top 60 pixels. The grenade count label
// sits below the shells at this picture's left, so the smaller lines start further right.
Frame ammo() {
    Canvas c(290, 150);
    cairo_t* cr = c.cr();
    pointer(cr, 62, 30, 6, 30);
    drawText(cr, "SHELLS", 34, 74, 30, kTitle, Align::Left);
    drawText(cr, "IN YOUR GUN", fitText("RELOAD OFTEN!", 24, 196), 82, 82, kBody, Align::Left);
    drawText(cr, "RELOAD OFTEN!", fitText("RELOAD OFTEN!", 24, 196), 82, 116, kBody, Align::Left);
    return c.toFrame("hud_tutorial_ammo.psd");
}

// Hangs below the score plate, centred on it.
Frame score() {
    Canvas c(300, 130);
    cairo_t* cr = c.cr();
    pointer(cr, 150, 62, 150, 4);
    drawText(cr, "YOUR SCORE", 34, 150, 96, kTitle);
    return c.toFrame("hud_tutorial_score.psd");
}

// Hangs below the life row; the right side stays clear where the pause button sits.
Frame lives() {
    Canvas c(240, 200);
    cairo_t* cr = c.cr();
    pointer(cr, 120, 78, 120, 4);
    drawText(cr, "YOUR LIVES", 32, 120, 118, kTitle);
    drawText(cr, "DON'T LET THEM", 22, 120, 152, kBody);
    drawText(cr, "REACH YOU!", 22, 120, 182, kBody);
    return c.toFrame("hud_tutorial_lives.psd");
}

// Centre of the screen: a hand tapping a target.
Frame shootTap() {
    Canvas c(460, 240);
    cairo_t* cr = c.cr();
    // Ripples round the fingertip and a crosshair.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 96, 70, 22 + 18 * i, 0, 2 * M_PI);
        cairo_set_line_width(cr, 7);
        setColor(cr, palette::outline, 0.8 - 0.2 * i);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3);
        setColor(cr, palette::white, 0.9 - 0.25 * i);
        cairo_stroke(cr);
    }
    drawTapHand(cr, 96, 70, 150);
    drawText(cr, "TAP TO AIM", fitText("TAP TO AIM", 40, 240), 200, 92, kTitle, Align::Left);
    drawText(cr, "AND SHOOT!", fitText("TAP TO AIM", 40, 240), 200, 144, kTitle, Align::Left);
    drawText(cr, "FIVE PELLETS A SHOT", fitText("FIVE PELLETS A SHOT", 20, 240), 202, 190, kBody,
             Align::Left);
    return c.toFrame("hud_tutorial_shoot_tap.psd");
}

// Left edge just right of the player's middle; the arrow points back at him. A touch screen has no right
// button, so its picture leaves that line out.
Frame reload(bool mouse) {
    Canvas c(380, 150);
    cairo_t* cr = c.cr();
    pointer(cr, 70, 75, 4, 75);
    drawText(cr, "TAP YOURSELF", 32, 82, 48, kTitle, Align::Left);
    drawText(cr, "TO RELOAD", 32, 82, 92, kTitle, Align::Left);
    if (mouse) drawText(cr, "(OR RIGHT-CLICK)", 20, 84, 130, kBody, Align::Left);
    return c.toFrame(mouse ? "hud_tutorial_reload_tap.psd" : "hud_tutorial_reload_touch.psd");
}

// Top-left corner sits one icon width left of the grenade button, level with its centre.
Frame grenade() {
    Canvas c(360, 180);
    cairo_t* cr = c.cr();
    pointer(cr, 64, 110, 64, 40);
    drawText(cr, "TAP TO THROW", 30, 100, 86, kTitle, Align::Left);
    drawText(cr, "A GRENADE", 30, 100, 126, kTitle, Align::Left);
    drawText(cr, "PICK THEM UP IN THE AIR", 18, 20, 164, kBody, Align::Left);
    return c.toFrame("hud_tutorial_grenade.psd");
}

} // namespace

void drawTutorialFrames(std::vector<Frame>& out) {
    out.push_back(ammo());
    out.push_back(score());
    out.push_back(lives());
    out.push_back(shootTap());
    out.push_back(reload(true));
    out.push_back(reload(false));
    out.push_back(grenade());
}

} // namespace assetgen::art
