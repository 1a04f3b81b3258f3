/*
 * Paints the house-ad banners, the round close button and the store badge with cairo. A banner id
 * picks both a row of texts and colours and a picture routine; drawBanner lays down the gradient,
 * then the picture, then a dark title strip with its texts, the play badge and a border. Later
 * paint covers earlier paint, so that order matters. One generator seeded from the id is handed to
 * the pictures that scatter things at random.
 */
#include "art/textures/Ads.h"

#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/draw/Text.h"
#include "art/pictures/Icons.h"
#include "art/textures/Scenery.h"
#include "art/textures/Title.h"

#include <cmath>

namespace assetgen::art {

namespace {

// Doubles, so that divisions such as W / 2 in the coordinates below are not integer divisions.
constexpr double W = kBannerWidth, H = kBannerHeight;

struct Game {
    const char* file;
    const char* title;
    const char* tagline;
    Rgb top, bottom, accent;
};

// Row order is tied to the ids: row id - 1 supplies the texts and colours, while the switch in
// drawBanner picks the picture by id. Moving a row means moving its case too.
const Game kGames[kBannerCount] = {
    {"ad_lanternlane.pvr", "LANTERN LANE", "LIGHT THE WAY HOME", hex(0x1a1438), hex(0x5a2a6a), hex(0xffc94a)},
    {"ad_mossknight.pvr", "MOSS KNIGHT", "A QUEST IN THE GREEN", hex(0x0e2a1e), hex(0x3e7a3a), hex(0xb8e06a)},
    {"ad_pumpkinpop.pvr", "PUMPKIN POP", "MATCH THEM ALL!", hex(0x2a1040), hex(0x7a2a6a), hex(0xff8a1e)},
    {"ad_gravefield.pvr", "GRAVE FIELD", "HOLD THE LINE!", hex(0x1e1233), hex(0xe07a3c), hex(0xff4a3a)},
    {"ad_cometcrew.pvr", "COMET CREW", "RACE ACROSS THE STARS", hex(0x050818), hex(0x1a2a6a), hex(0x6ad8ff)},
    {"ad_boltbuggy.pvr", "BOLT BUGGY", "FULL THROTTLE FUN", hex(0x3a78c8), hex(0xe8b86a), hex(0xffe14a)},
    {"ad_dunedrift.pvr", "DUNE DRIFT", "SLIDE THE SANDS", hex(0xf07a3a), hex(0xf8d08a), hex(0xffb060)},
    {"ad_beetlebrawl.pvr", "BEETLE BRAWL", "TINY BUGS, BIG FIGHTS", hex(0x1a3a1a), hex(0x6a9a3a),
     hex(0x3ad8a0)},
    {"ad_reefrunner.pvr", "REEF RUNNER", "DIVE INTO ADVENTURE", hex(0x06304a), hex(0x1a8ab0), hex(0xff6a8a)},
};

void lanterns(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 5; ++i) {
        // Lanterns hang about 140 pixels apart, at x 80 to 640 with up to 20 pixels of sway.
        const double x = 80 + i * 140 + rng.range(-20, 20), y = 120 + rng.range(-30, 40);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, y - 30);
        cairo_set_line_width(cr, 2);
        setColor(cr, palette::outline);
        cairo_stroke(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 5, x, y, 90);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.3, 0.5);
        // The glow reaches zero alpha at radius 90, the same radius as the arc filled below, so no
        // rim shows.
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.3, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, 90, 0, 2 * M_PI);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so this only gives up the one
        // from the create call.
        cairo_pattern_destroy(g);
        ellipse(cr, x, y, 22, 30);
        paintShape(cr, material(hex(0xffb03a)), 5);
        cairo_rectangle(cr, x - 12, y - 36, 24, 8);
        paintFlat(cr, hex(0x3a2a2a), 2.5);
    }
}

// Draws an arched helmet centred at x 360, then a crossbar and a vertical slot in the outline
// colour, which together read as a T-shaped visor. The moss comes last so that it lies on top of
// the metal.
void helmet(cairo_t* cr) {
    const double cx = W / 2, cy = 150;
    cairo_move_to(cr, cx - 80, cy + 70);
    cairo_line_to(cr, cx - 80, cy - 10);
    cairo_curve_to(cr, cx - 80, cy - 90, cx + 80, cy - 90, cx + 80, cy - 10);
    cairo_line_to(cr, cx + 80, cy + 70);
    cairo_close_path(cr);
    paintShape(cr, material(hex(0x9aa4ae)), 12);
    cairo_rectangle(cr, cx - 60, cy - 8, 120, 16);
    paintFlat(cr, palette::outline, 0);
    cairo_rectangle(cr, cx - 6, cy + 8, 12, 56);
    paintFlat(cr, palette::outline, 0);
    for (int i = 0; i < 6; ++i) { // moss
        // The clumps run from x 290 to 430 in steps of 28, alternating between y 90 and 102 so
        // they don't form a straight line.
        ellipse(cr, cx - 70 + i * 28, cy - 60 + (i % 2) * 12, 18, 11);
        paintShape(cr, material(hex(0x5a9a3a)), 3, 2.5);
    }
}

void pumpkins(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 4; ++i) {
        const double x = 110 + i * 170, y = 170 + rng.range(-30, 30), r = rng.range(42, 56);
        // The lobes are painted left, middle, right, each over the one before, which leaves the
        // outlines between them as the pumpkin's ribs.
        for (int k = -1; k <= 1; ++k) {
            ellipse(cr, x + k * r * 0.45, y, r * 0.6, r * 0.85);
            paintShape(cr, material(hex(0xf07a1e)), r * 0.12);
        }
        cairo_rectangle(cr, x - 5, y - r * 0.95, 10, 16);
        paintFlat(cr, hex(0x4a6a2a), 2.5);
        setColor(cr, hex(0x3a1a08));
        cairo_move_to(cr, x - r * 0.4, y - 4);
        cairo_line_to(cr, x - r * 0.2, y - r * 0.3);
        cairo_line_to(cr, x - r * 0.05, y - 4);
        cairo_move_to(cr, x + r * 0.05, y - 4);
        cairo_line_to(cr, x + r * 0.2, y - r * 0.3);
        cairo_line_to(cr, x + r * 0.4, y - 4);
        // Both triangular eyes are open subpaths of one path; cairo_fill closes them itself.
        cairo_fill(cr);
    }
}

// Painted back to front: moon, ridge, stones, hands. The title strip later starts at y 302, so the
// stones' feet at 300 stay just above it while the wrists at 330 and 340 fall under its tint.
void graveField(cairo_t* cr, Rng& rng) {
    moon(cr, 560, 120, 60, hex(0xf7e2b4), 0.3);
    ridge(cr, W, 200, 60, H, hex(0x3c1f42), 5);
    for (double x = 40; x < W; x += rng.range(80, 130))
        tombstone(cr, x, 300, rng.range(34, 46), rng.range(50, 80), rng.irange(0, 3), rng.range(-0.2, 0.2),
                  hex(0x8e889c));
    risingHand(cr, 140, 330, 110, -0.2, hex(0x8fa36b));
    risingHand(cr, 600, 340, 90, 0.2, hex(0xb5c46a));
}

void comet(cairo_t* cr) {
    stars(cr, W, H, 120, 6);
    // The gradient runs along the tail, from fully transparent at the far tip to 0.9 alpha near
    // the head.
    cairo_pattern_t* g = cairo_pattern_create_linear(120, 60, 520, 200);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.4, 0.85, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.95, 1, 0.9);
    cairo_move_to(cr, 120, 40);
    cairo_line_to(cr, 520, 170);
    cairo_line_to(cr, 500, 230);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The head goes on after the tail to cover its blunt end, whose corners lie 30 and 36 pixels
    // from this centre.
    cairo_arc(cr, 520, 200, 34, 0, 2 * M_PI);
    paintShape(cr, material(hex(0xd8f4ff)), 6);
    cairo_arc(cr, 140, 260, 46, 0, 2 * M_PI);
    paintShape(cr, material(hex(0xc06a3a)), 8);
}

void buggy(cairo_t* cr) {
    ridge(cr, W, 220, 40, H, hex(0xc89a5a), 7);
    const double x = 250, y = 230;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 40, y - 50);
    cairo_line_to(cr, x + 170, y - 50);
    cairo_line_to(cr, x + 220, y);
    cairo_close_path(cr);
    paintShape(cr, material(hex(0xd83a2a)), 8);
    // Wheels follow the body so that they overlap its lower edge: their centres sit 10 pixels
    // below it, at x 285 and 435.
    for (double wx : {x + 35.0, x + 185.0}) {
        cairo_arc(cr, wx, y + 10, 30, 0, 2 * M_PI);
        paintShape(cr, material(hex(0x2a2a30)), 5);
        cairo_arc(cr, wx, y + 10, 12, 0, 2 * M_PI);
        paintFlat(cr, hex(0xb8bcc4), 2.5);
    }
    cairo_move_to(cr, x + 110, y - 110);
    cairo_line_to(cr, x + 80, y - 60);
    cairo_line_to(cr, x + 105, y - 60);
    cairo_line_to(cr, x + 85, y - 20);
    cairo_line_to(cr, x + 140, y - 80);
    cairo_line_to(cr, x + 112, y - 80);
    cairo_close_path(cr);
    paintShape(cr, material(palette::hudYellow), 4);
}

// Each ridge fills down to the banner's bottom, so they must go from the far, light one to the
// near, dark one. In reverse order the far ridge would bury the others.
void dunes(cairo_t* cr) {
    cairo_arc(cr, 540, 110, 60, 0, 2 * M_PI);
    paintFlat(cr, hex(0xfff0b0), 0);
    ridge(cr, W, 170, 70, H, hex(0xe0a05a), 8);
    ridge(cr, W, 230, 60, H, hex(0xc87a3a), 9);
    ridge(cr, W, 290, 40, H, hex(0xa85a2a), 10);
}

void beetles(cairo_t* cr) {
    for (int i = 0; i < 2; ++i) {
        // s mirrors the second beetle: 1 puts its head to the right, -1 to the left. The heads
        // land at x 336 and 384 with radius 28, so they overlap by 8 pixels and the two appear to
        // butt.
        const double x = i ? 470 : 250, y = 180, s = i ? -1 : 1;
        ellipse(cr, x, y, 80, 56);
        paintShape(cr, material(i ? hex(0x3a5ac8) : hex(0xc83a3a)), 10);
        cairo_move_to(cr, x, y - 56);
        cairo_line_to(cr, x, y + 56);
        strokeOutline(cr, 3);
        cairo_arc(cr, x + s * 86, y, 28, 0, 2 * M_PI);
        paintShape(cr, material(hex(0x2a2a30)), 5);
        cairo_move_to(cr, x + s * 100, y - 20);
        cairo_curve_to(cr, x + s * 130, y - 60, x + s * 150, y - 50, x + s * 160, y - 30);
        strokeOutline(cr, 6);
    }
}

void reef(cairo_t* cr, Rng& rng) {
    // Bubbles come first, so the fish swim in front of them.
    for (int i = 0; i < 20; ++i) {
        cairo_arc(cr, rng.range(0, W), rng.range(0, 300), rng.range(3, 9), 0, 2 * M_PI);
        setColor(cr, palette::white, 0.35);
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        const double x = 180 + i * 190, y = 130 + (i % 2) * 60;
        ellipse(cr, x, y, 50, 30);
        // The tail joins the body's path before painting, so one paintShape call handles both. It
        // points left and the eye sits right of centre, which makes the fish face right.
        cairo_move_to(cr, x - 40, y);
        cairo_line_to(cr, x - 80, y - 28);
        cairo_line_to(cr, x - 80, y + 28);
        cairo_close_path(cr);
        paintShape(cr, material(i == 1 ? hex(0xffb03a) : hex(0xff6a8a)), 6);
        cairo_arc(cr, x + 26, y - 6, 6, 0, 2 * M_PI);
        paintFlat(cr, palette::white, 2);
    }
    ridge(cr, W, 300, 50, H, hex(0xd86a8a), 11);
}

// Centres the badge at (628, 348), in the bottom right corner that the title leaves free. The
// words are painted after the star because they lie on it.
void playBadge(cairo_t* cr, Rgb accent) {
    star(cr, W - 92, H - 84, 14, 66, 54, 0.1);
    paintShape(cr, material(accent), 6);
    drawText(cr, "PLAY", 30, W - 92, H - 100, {palette::white, 3});
    drawText(cr, "NOW!", 30, W - 92, H - 66, {palette::white, 3});
}

} // namespace

// Ids start at 1 and wrap after the last row, so 10 gives row 0 again. An id below 1 is not
// allowed: 0 would give index -1, because the remainder keeps the sign.
const char* bannerFileName(int id) {
    return kGames[(id - 1) % kBannerCount].file;
}

void drawBanner(cairo_t* cr, int id) {
    const Game& g = kGames[(id - 1) % kBannerCount];
    // The seed depends on the id, so the banners that use random numbers start from different
    // seeds.
    Rng rng(uint64_t(id) * 131);
    verticalGradient(cr, 0, 0, W, H, {{0, g.top}, {1, g.bottom}});
    switch (id) {
    case 1:
        lanterns(cr, rng);
        break;
    case 2:
        helmet(cr);
        break;
    case 3:
        pumpkins(cr, rng);
        break;
    case 4:
        graveField(cr, rng);
        break;
    case 5:
        comet(cr);
        break;
    case 6:
        buggy(cr);
        break;
    case 7:
        dunes(cr);
        break;
    case 8:
        beetles(cr);
        break;
    default:
        reef(cr, rng);
        break;
    }
    // Title strip at the bottom.
    cairo_rectangle(cr, 0, H - 130, W, 130);
    // The strip is translucent, so the picture still shows through behind the title.
    setColor(cr, palette::outline, 0.55);
    cairo_fill(cr);
    // Id 4 gets dripping letters and a slightly tighter width limit, 470 against 500. Both titles
    // are placed left of the middle to leave room for the play badge.
    if (id == 4)
        drawDrippingText(cr, g.title, fitText(g.title, 76, W - 250), W / 2 - 70, H - 84, 7);
    else
        drawText(cr, g.title, fitText(g.title, 70, W - 220), W / 2 - 60, H - 82, {palette::paper, 5});
    drawText(cr, g.tagline, 24, W / 2 - 60, H - 28, {g.accent, 3});
    playBadge(cr, g.accent);
    // Inset by half the line width: a 6-pixel stroke centred 3 pixels in covers exactly the outer
    // 6 pixels.
    cairo_rectangle(cr, 3, 3, W - 6, H - 6);
    strokeOutline(cr, 6);
}

void drawCloseButton(cairo_t* cr, int size) {
    // The radius stops 3 pixels short of the edge, leaving room for the outline. A size of 64
    // gives centre 32 and radius 29, and the rest of the button scales with r.
    const double c = size / 2.0, r = size / 2.0 - 3;
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    paintShape(cr, material(hex(0xc8262e)), r * 0.15);
    cairo_move_to(cr, c - r * 0.42, c - r * 0.42);
    cairo_line_to(cr, c + r * 0.42, c + r * 0.42);
    cairo_move_to(cr, c + r * 0.42, c - r * 0.42);
    cairo_line_to(cr, c - r * 0.42, c + r * 0.42);
    cairo_set_line_width(cr, r * 0.34);
    setColor(cr, palette::outline);
    // The path is kept for a second, narrower stroke. Widths of 0.34 r and 0.2 r leave a dark rim
    // of 0.07 r on both sides, about 2 pixels at r = 29.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, r * 0.2);
    setColor(cr, palette::white);
    cairo_stroke(cr);
}

// A generic store badge: a shopping bag and plain words, no real store's mark.
void drawStoreBadge(cairo_t* cr, int width, int height) {
    // The 2-pixel inset keeps the 2.5-pixel border, which reaches 1.25 pixels outwards, inside the
    // badge.
    roundedRect(cr, 2, 2, width - 4, height - 4, 12);
    setColor(cr, hex(0x111111));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0xa0a0a0));
    cairo_stroke(cr);
    // Bag and text sizes follow the height alone. A height of 60 gives a 30-pixel bag at (14, 18)
    // and text from x 56; the width only stretches the plate.
    const double bx = 14, by = height * 0.3, bw = height * 0.5, bh = height * 0.5;
    // With y down, the arc from pi to 2 pi is the upper half: the handle. The bag body is painted
    // afterwards and covers its ends.
    cairo_arc(cr, bx + bw / 2, by, bw * 0.25, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    setColor(cr, palette::white);
    cairo_stroke(cr);
    roundedRect(cr, bx, by, bw, bh, 4);
    paintFlat(cr, hex(0x3ac86a), 0);
    drawText(cr, "GET IT AT THE", height * 0.2, bx + bw + 12, height * 0.33, {palette::white, 0},
             Align::Left);
    drawText(cr, "GAME STORE", height * 0.3, bx + bw + 12, height * 0.66, {palette::white, 0}, Align::Left);
}

} // namespace assetgen::art
