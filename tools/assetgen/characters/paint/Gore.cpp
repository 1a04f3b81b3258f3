/*
 * Draws wounds and blood from layered ellipses and capsules, with later shapes landing on top of
 * earlier ones. The random routines seed their own generator, so a given seed repeats the same
 * picture, and adding or removing a draw from it changes the drops that follow.
 */
#include "characters/paint/Gore.h"

#include "characters/paint/Random.h"

namespace assetgen::characters {

void drawCutFace(Painter& p, V2 at, double angle, double r, const Material& skin) {
    const Poly rim = ellipse(at, r, r * 0.55, angle, 28);
    p.piece({rim, skin, 0});
    p.flat(ellipse(at, r * 0.78, r * 0.4, angle, 24), palette::blood.base);
    // Offsets turn by the same angle as the ellipses, so core and bone keep their place on the
    // face when the cut tilts.
    p.flat(ellipse(at + rotate({r * 0.1, -r * 0.05}, angle), r * 0.45, r * 0.22, angle, 20),
           palette::bloodCore);
    p.flat(ellipse(at + rotate({-r * 0.2, r * 0.08}, angle), r * 0.18, r * 0.14, angle, 16),
           palette::bone.base);
}

void drawNeckStump(Painter& p, V2 at, double angle, double r, const Material& skin) {
    const V2 down = rotate({0, -1}, angle);
    p.piece({capsule(at - down * (r * 0.6), at, r * 0.9, r), skin, 3});
    drawCutFace(p, at + down * (r * 0.1), angle, r, skin);
}

void drawSpurt(Painter& p, V2 at, double angle, double strength, unsigned seed) {
    Random rng(seed);
    // Strength 0 gives 4 drops and strength 1 gives 9, which then sit about 7 apart along the
    // spurt.
    const int drops = 4 + int(strength * 5);
    for (int i = 0; i < drops; ++i) {
        const double along = (i + 1) * 7.0 * strength + rng.range(0, 3);
        const V2 d = upright(angle + rng.range(-25, 25));
        const double r = (5.5 - i * 0.35) * (0.6 + 0.4 * strength);
        if (r < 1.2) break;
        const Poly drop = ellipse(at + d * along, r, r * 1.25, -angle, 14);
        p.outline(drop, 2.5);
        p.flat(drop, palette::blood.base);
    }
    // Drawn after the drops, so it overlaps those nearest the wound.
    const Poly jet = capsule(at, at + upright(angle) * (10 * strength + 3), 5, 3.5);
    p.outline(jet, 2.5);
    p.flat(jet, palette::blood.base);
}

void drawSplash(Painter& p, V2 at, double r, unsigned seed) {
    Random rng(seed);
    for (int i = 0; i < 7; ++i) {
        const V2 d = rotate({1, 0}, rng.range(0, 360)) * (r * rng.range(0.3, 1.0));
        const double s = r * rng.range(0.08, 0.18);
        const Poly drop = ellipse(at + d, s, s, 0, 14);
        p.outline(drop, 2.5);
        p.flat(drop, palette::blood.base);
    }
    // The central blob goes over the inner drops, whose centres can lie at 0.3 r while it reaches
    // 0.45 r.
    const Poly blob = ellipse(at, r * 0.45, r * 0.38, rng.range(0, 180), 24);
    p.outline(blob, 3);
    p.flat(blob, palette::blood.base);
    p.flat(ellipse(at + V2{r * 0.05, -r * 0.05}, r * 0.25, r * 0.2), palette::bloodCore);
}

} // namespace assetgen::characters
