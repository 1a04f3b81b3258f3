// The pump shotgun, level, its barrel ending exactly at the muzzle point.
#include "characters/player/PlayerDraw.h"

namespace assetgen::characters::player {

namespace {

Poly box(double x0, double y0, double x1, double y1) {
    return rounded({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, 2);
}

void stock(Painter& p) {
    const Poly s =
        rounded({{-24, -11}, {-58, -19}, {-66, -20}, {-67, -39}, {-58, -40}, {-34, -30}, {-24, -27}}, 2);
    p.piece({s, colours::wood, 4});
    p.stroke({{-30, -16}, {-56, -23}}, colours::wood.light, 1.5);
    p.piece({box(-69, -41, -63, -18), colours::steel, 1.5}); // rubber butt pad
}

void receiver(Painter& p) {
    p.piece({box(-27, -26, 8, -8), colours::steel, 4});
    p.flat(box(-22, -15, -6, -11), Rgb::hex(0x15181b)); // ejection port
    p.stroke({{-25, -9.5}, {6, -9.5}}, colours::steel.light, 1.5);
    const Poly guard = rounded({{-16, -26}, {-15, -34}, {-4, -34}, {-2, -26}}, 2);
    p.stroke(guard, palette::outline, 4.5);
    p.stroke(guard, colours::steel.base, 2);
    p.stroke({{-10, -26}, {-11, -31}}, palette::outline, 2.5); // trigger
}

void barrel(Painter& p) {
    const double mx = kMuzzle.x, my = kMuzzle.y;
    // The outline is kept inside the muzzle point so the barrel's drawn end is the muzzle itself.
    p.piece({box(6, -27, 68, -20), colours::steel, 2.5}); // magazine tube
    p.piece({box(4, my - 3.6, mx - 1.8, my + 3.6), colours::steel, 2.5});
    p.piece({box(mx - 8, my - 4.4, mx - 1.8, my + 4.4), colours::steel, 2});
    p.piece({ellipse({mx - 5, my + 5.5}, 1.8, 1.6, 0, 10), colours::brass, 0}); // bead sight
}

void pump(Painter& p, double back) {
    const double x0 = 22 - back, x1 = 50 - back;
    p.piece({box(x0, -30, x1, -17), colours::wood, 4});
    for (int i = 1; i < 6; ++i) {
        const double x = lerp(x0, x1, i / 6.0);
        p.stroke({{x, -28}, {x, -19}}, colours::wood.shade, 1.5);
    }
}

} // namespace

void drawShotgun(Painter& p, double pumpBack) {
    stock(p);
    barrel(p);
    pump(p, pumpBack);
    receiver(p);
}

} // namespace assetgen::characters::player
