/*
 * Draws the torn clothing and boots over body parts that are already painted. Torso garments are
 * sized from the bounding box of the torso outline, so they follow each build's shape, and they
 * overshoot it on purpose because the caller clips to the torso. Sleeves and leg details are
 * instead laid out along the limb, using its direction and the perpendicular to it. Ragged edges
 * come from fixed seeds, which keeps a garment's tears the same from frame to frame.
 */
#include "characters/zombie/ZombieClothes.h"

#include "characters/paint/Random.h"

#include <algorithm>

namespace assetgen::characters {

namespace {

// Starts inside out, so the first point sets all four sides; an empty outline would leave it that
// way.
struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};

Box boxOf(const Poly& p) {
    Box b;
    for (const V2& v : p) {
        b.x0 = std::min(b.x0, v.x), b.y0 = std::min(b.y0, v.y);
        b.x1 = std::max(b.x1, v.x), b.y1 = std::max(b.y1, v.y);
    }
    return b;
}

// A garment from `hem` upwards, its lower edge torn into teeth of the given depth.
Poly tornGarment(const Box& box, double hem, double depth, double top, unsigned seed) {
    Random rng(seed);
    // The top edge runs right to left and the hem then left to right, which closes the outline
    // without crossing itself.
    Poly out{{box.x1 + 10, top}, {box.x0 - 10, top}};
    const int teeth = 9;
    for (int i = 0; i <= teeth; ++i) {
        const double x = lerp(box.x0 - 10, box.x1 + 10, double(i) / teeth);
        // Odd points hang below the hem by 50 to 100 percent of the depth and even ones rise by 20
        // percent. A depth of 7 gives teeth 3.5 to 7 down and notches 1.4 up.
        out.push_back({x, hem + (i % 2 ? -depth * rng.range(0.5, 1.0) : depth * 0.2)});
    }
    return out;
}

Poly raggedHole(V2 c, double rx, double ry, unsigned seed) {
    Random rng(seed);
    Poly out;
    for (int i = 0; i < 12; ++i) {
        // Twelve points, 30 degrees apart; every second one is pulled in to 55 to 80 percent of
        // the radius, so rx and ry are the hole's outer limits.
        const double a = 2 * kPi * i / 12, k = i % 2 ? rng.range(0.55, 0.8) : 1.0;
        out.push_back(c + V2{rx * k * std::cos(a), ry * k * std::sin(a)});
    }
    return out;
}

void exposedRibs(Painter& p, const ZombieBuild& b, V2 c, double rx, double ry, unsigned seed) {
    const Poly hole = raggedHole(c, rx, ry, seed);
    p.piece({hole, b.skin, 3});
    // The clip keeps the blood and the rib strokes, which run the full width, inside the ragged
    // edge. It must be undone by the restore, or it would cut off what is drawn next.
    p.save();
    p.clip(hole);
    p.flat(ellipse(c + V2{-rx * 0.2, -ry * 0.1}, rx * 0.55, ry * 0.45), palette::blood.base);
    for (int i = -1; i <= 1; ++i)
        p.stroke(
            curve(c + V2{-rx, i * ry * 0.45}, c + V2{0, i * ry * 0.45 + 3}, c + V2{rx, i * ry * 0.45 - 2}),
            palette::bone.base, 3);
    p.restore();
}

void normalShirt(Painter& p, const ZombieBuild& b, const Box& box) {
    p.piece({tornGarment(box, box.y0 + 15, 7, box.y1 + 20, 11), b.shirt, 6});
    // a torn flap hangs open on the belly, the ribs show through
    exposedRibs(p, b, {box.x1 - 9, 6}, 9, 8, 3);
    // Dots down the front edge at heights 22, 11 and 0.
    for (int i = 0; i < 3; ++i)
        p.flat(ellipse({box.x1 - 5, 22 - i * 11.0}, 1.8, 1.8), b.shirt.shade.scaled(0.6));
    p.stroke(curve({box.x0 + 6, box.y0 + 14}, {box.x0 + 2, 10}, {box.x0 + 8, box.y1 - 6}), b.shirt.shade, 2);
}

void fastShirt(Painter& p, const ZombieBuild& b, const Box& box) {
    p.piece({tornGarment(box, box.y0 + 7, 9, box.y1 + 20, 21), b.shirt, 5});
    // one long rip down the front, a few slashes across the back
    p.piece({raggedHole({box.x1 - 4, 14}, 6, 13, 5), b.skin, 2});
    // Slashes start at heights 26, 14 and 2 near the back edge and drop 4 towards the front.
    for (int i = 0; i < 3; ++i)
        p.stroke({{box.x0 + 2, 26.0 - i * 12}, {box.x0 + 9, 22.0 - i * 12}}, b.shirt.shade.scaled(0.7), 2);
}

void toughOveralls(Painter& p, const ZombieBuild& b, const Box& box) {
    // The overalls cover the belly and hang from a bib with one strap over the shoulder.
    const double bibTop = 26, waistTop = 4;
    // Steps up at the front: the back stops at waistTop, while the last 22 units before the front
    // edge rise to bibTop as the bib.
    Poly body{{box.x0 - 10, box.y0 - 10}, {box.x1 + 10, box.y0 - 10}, {box.x1 + 10, bibTop},
              {box.x1 - 22, bibTop},      {box.x1 - 24, waistTop},    {box.x0 - 10, waistTop}};
    p.piece({body, b.shirt, 7});
    // Starts 2 below the bib's top so no gap shows, and ends 10 above the box, where the torso
    // clip trims it.
    const Poly strap{
        {box.x1 - 20, bibTop - 2}, {box.x1 - 13, bibTop - 2}, {-4, box.y1 + 10}, {-14, box.y1 + 10}};
    p.piece({strap, b.shirt, 2});
    for (double x : {box.x1 - 18.0, box.x1 - 6.0}) {
        const Poly bolt = ellipse({x, bibTop - 5}, 2.6, 2.6, 0, 12);
        p.outline(bolt, 1.5);
        p.flat(bolt, Rgb::hex(0xc9b87a));
    }
    p.piece({Poly{{box.x1 - 19, 16}, {box.x1 - 3, 16}, {box.x1 - 4, 4}, {box.x1 - 18, 4}}, b.shirt, 2});
    p.stroke({{box.x0 - 5, waistTop - 3}, {box.x1 - 23, waistTop - 3}}, b.shirt.shade.scaled(0.7), 1.5);
    p.flat(ellipse({box.x1 - 34, bibTop + 10}, 5, 3), b.skin.shade);
}

} // namespace

void drawTorsoClothes(Painter& p, const ZombieBuild& b, const Poly& torsoLocal) {
    const Box box = boxOf(torsoLocal);
    switch (b.kind) {
    case ZombieKind::Fast:
        fastShirt(p, b, box);
        break;
    case ZombieKind::Tough:
        toughOveralls(p, b, box);
        break;
    default:
        normalShirt(p, b, box);
    }
}

void drawSleeve(Painter& p, const ZombieBuild& b, V2 shoulder, V2 elbow, bool far) {
    // Leaves before any geometry is computed, as this kind gets no cloth here.
    if (b.kind == ZombieKind::Tough) return; // bare arms
    const Material cloth = far ? b.shirt.far() : b.shirt;
    const double reach = b.kind == ZombieKind::Fast ? 0.35 : 0.6;
    const V2 d = (elbow - shoulder).unit(), n = d.perp();
    // Both radii are a little larger than the arm's, so the cloth stands off the skin. The cuff
    // takes the arm's thickness at the point where the sleeve ends, 35 or 60 percent of the way to
    // the elbow.
    const double r = b.shoulderR + 2.5, re = lerp(b.shoulderR, b.elbowR, reach) + 2;
    const V2 end = lerp(shoulder, elbow, reach);
    Poly s;
    for (int i = 0; i <= 10; ++i)
        s.push_back(shoulder + rotate(n, 18.0 * i) * r); // round over the shoulder
    const int teeth = 6;
    // The half circle above ends on the -n side, so the cuff runs from -re to re to close the
    // shape. Odd points reach 5 further down the arm.
    for (int i = 0; i <= teeth; ++i)
        s.push_back(end + n * lerp(-re, re, double(i) / teeth) + d * (i % 2 ? 5.0 : -1.0));
    p.piece({s, cloth, 3});
}

void drawLegDetails(Painter& p, const ZombieBuild& b, V2 knee, V2 ankle, bool far) {
    const V2 d = (ankle - knee).unit(), n = d.perp();
    switch (b.kind) {
    case ZombieKind::Tough: {
        // boot shafts up the shin, laced
        const V2 top = lerp(ankle, knee, 0.5);
        const Material boot = far ? b.shoes.far() : b.shoes;
        p.piece({capsule(top, ankle, b.kneeR + 2, b.ankleR + 3), boot, 3});
        for (int i = 1; i < 4; ++i) {
            const V2 c = lerp(top, ankle, i / 4.0);
            p.stroke({c - n * 4, c + n * 4 + d * 2}, Rgb::hex(0x8a7a5a), 1.5);
        }
        break;
    }
    case ZombieKind::Normal:
        // Only the near leg shows bare skin through a tear; the far one keeps whole cloth.
        if (!far) {
            const Poly tear = raggedHole(knee + d * 2, b.kneeR * 0.75, b.kneeR * 0.6, 7);
            p.piece({tear, b.skin, 2});
        }
        break;
    default:
        if (!far) p.piece({raggedHole(lerp(knee, ankle, 0.55), b.kneeR * 0.6, b.kneeR * 0.8, 9), b.skin, 2});
        // ragged trouser ends above the ankle
        p.stroke({ankle - d * 6 - n * 6, ankle - d * 3 + n * 2, ankle - d * 7 + n * 6}, palette::outline,
                 1.5);
    }
}

} // namespace assetgen::characters
