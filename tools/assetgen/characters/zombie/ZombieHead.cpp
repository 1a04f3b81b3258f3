/*
 * Paints a zombie's head as shapes laid over each other from back to front. The kind picks the
 * outline, hair and scars, placed in multiples of the head radius so that they follow its size.
 * drawZombieHead takes the outline from shapeOf and then calls the small painters in a fixed
 * order, because later paint covers earlier paint. For the eye overlay it draws just the two
 * glowing eyes, at the same spots as on the full head, so the two pictures line up.
 */
#include "characters/zombie/ZombieHead.h"

#include "characters/paint/Gore.h"

namespace assetgen::characters {

namespace {

// Skull, jaw, hinge and ear are already multiplied by the head radius; the eye values are not, and
// drawZombieHead scales them itself.
struct HeadShape {
    Poly skull, jaw;
    V2 hinge;           // where the jaw turns open
    V2 eyeNear, eyeFar; // in units of the head radius
    double eyeR;        // socket radius in units of the head radius
    V2 ear;
};

// Scales before rounding, so the rounding works on pixel lengths. With r = 24 the point {0.95,
// 0.26} becomes {22.8, 6.24}.
Poly scaledPts(std::initializer_list<V2> pts, double r) {
    Poly out;
    for (V2 v : pts)
        out.push_back(v * r);
    return rounded(out, 3);
}

HeadShape shapeOf(const ZombieBuild& b) {
    const double r = b.headR;
    switch (b.kind) {
    case ZombieKind::Fast:
        return {
            scaledPts({{-0.95, 0.2},
                       {-0.75, 0.78},
                       {-0.1, 1.02},
                       {0.5, 0.88},
                       {0.95, 0.5},
                       {1.0, 0.22},
                       {1.3, -0.08},
                       {1.0, -0.16},
                       {1.02, -0.3},
                       {0.5, -0.38},
                       {-0.3, -0.5},
                       {-0.85, -0.35}},
                      r),
            scaledPts(
                {{-0.35, -0.32}, {1.02, -0.36}, {1.0, -0.72}, {0.6, -1.05}, {-0.05, -0.98}, {-0.45, -0.62}},
                r),
            V2{-0.25, -0.35} * r,
            V2{0.5, 0.2},
            V2{0.92, 0.22},
            0.24,
            V2{-0.3, -0.02} * r};
    case ZombieKind::Tough:
        return {
            scaledPts({{-0.95, 0.0},
                       {-0.9, 0.85},
                       {0.55, 0.95},
                       {0.88, 0.68},
                       {1.1, 0.34},
                       {0.92, 0.1},
                       {1.12, -0.16},
                       {0.96, -0.3},
                       {0.5, -0.42},
                       {-0.5, -0.52},
                       {-0.95, -0.35}},
                      r),
            scaledPts(
                {{-0.55, -0.3}, {1.05, -0.34}, {1.08, -0.78}, {0.65, -1.0}, {-0.3, -0.95}, {-0.65, -0.62}},
                r),
            V2{-0.35, -0.35} * r,
            V2{0.55, 0.14},
            V2{0.93, 0.14},
            0.2,
            V2{-0.35, -0.05} * r};
    default:
        return {
            scaledPts({{-0.98, 0.15},
                       {-0.82, 0.72},
                       {-0.3, 1.02},
                       {0.35, 0.96},
                       {0.82, 0.6},
                       {0.95, 0.26},
                       {0.9, 0.08},
                       {1.14, -0.12},
                       {0.92, -0.22},
                       {0.96, -0.32},
                       {0.6, -0.36},
                       {-0.2, -0.46},
                       {-0.72, -0.5},
                       {-0.98, -0.2}},
                      r),
            scaledPts(
                {{-0.38, -0.3}, {0.94, -0.36}, {0.9, -0.62}, {0.56, -0.84}, {-0.1, -0.8}, {-0.45, -0.56}}, r),
            V2{-0.2, -0.3} * r,
            V2{0.48, 0.2},
            V2{0.84, 0.22},
            0.23,
            V2{-0.28, -0.04} * r};
    }
}

// Squeeze narrows the eye sideways only, as if turned away; the glow stays round. With eyesOnly
// the dark socket is left out, and an unlit eye then paints nothing at all. For the Normal near
// eye r is 0.23 * 24 = 5.52, so the socket reaches 4.4 sideways and 5.52 up and down.
void drawEye(Painter& p, V2 c, double r, bool lit, bool eyesOnly, double squeeze) {
    if (!eyesOnly) p.flat(ellipse(c, r * squeeze, r), palette::socket);
    if (lit) {
        p.glow(c, r * 3.2, palette::eyeGlow, 0.55);
        p.flat(ellipse(c, r * 0.62 * squeeze, r * 0.62), palette::eyeRing);
        p.flat(ellipse(c, r * 0.42 * squeeze, r * 0.42), palette::eyeGlow);
        p.flat(ellipse(c + V2{-r * 0.15, r * 0.15}, r * 0.14, r * 0.14), Rgb{1, 1, 0.9});
    } else if (!eyesOnly) {
        p.flat(ellipse(c + V2{r * 0.12, 0}, r * 0.3 * squeeze, r * 0.3), palette::eyeDim);
    }
}

void drawHair(Painter& p, const ZombieBuild& b) {
    const double r = b.headR;
    const Rgb hair = b.kind == ZombieKind::Fast ? Rgb::hex(0x3b2c22) : Rgb::hex(0x2e2a26);
    switch (b.kind) {
    case ZombieKind::Fast: // long stringy strands trailing back
        for (int i = 0; i < 5; ++i) {
            const V2 root = V2{-0.1 - i * 0.17, 0.98 - i * 0.06} * r;
            // The same curve is stroked twice, dark and wide first, then in the hair colour, which
            // leaves about 1.15 pixels of outline on each side.
            p.stroke(curve(root, root + V2{-0.5, 0.05 - i * 0.08} * r,
                           root + V2{-0.75 - i * 0.05, -0.6 - i * 0.15} * r),
                     palette::outline, 4.5);
            p.stroke(curve(root, root + V2{-0.5, 0.05 - i * 0.08} * r,
                           root + V2{-0.75 - i * 0.05, -0.6 - i * 0.15} * r),
                     hair, 2.2);
        }
        break;
    case ZombieKind::Tough: // a flat buzz cut
        // The cap is the skull's own shape moved up and back, cut off where it leaves the real
        // skull, so it follows the crown exactly. The clip must be undone by restore, or the scars
        // and eyes drawn later would be cut too.
        p.save();
        p.clip(shapeOf(b).skull);
        p.flat(translated(shapeOf(b).skull, V2{-0.18, 0.72} * r), hair.mix(b.skin.shade, 0.2), 0.85);
        p.restore();
        break;
    default: // a few tufts left on a balding skull
        for (int i = 0; i < 4; ++i) {
            // Odd tufts start 0.1 higher but rise 0.08 less, so the roots are staggered while the
            // tips end almost level: 0.86 + 0.22 = 1.08 against 0.96 + 0.14 = 1.10 head radii.
            const V2 root = V2{-0.7 + i * 0.28, 0.86 + (i % 2) * 0.1} * r;
            const V2 tip = root + V2{-0.28 + i * 0.05, 0.22 - (i % 2) * 0.08} * r;
            p.stroke({root, lerp(root, tip, 0.5) + V2{-2, 1}, tip}, palette::outline, 4);
            p.stroke({root, lerp(root, tip, 0.5) + V2{-2, 1}, tip}, hair, 2);
        }
    }
}

void drawScars(Painter& p, const ZombieBuild& b) {
    const double r = b.headR;
    if (b.kind == ZombieKind::Normal) {
        // a stitched gash across the crown
        const std::vector<V2> gash = curve(V2{-0.55, 0.55} * r, V2{-0.1, 0.85} * r, V2{0.3, 0.6} * r, 8);
        p.stroke(gash, palette::bloodCore, 2.5);
        for (size_t i = 1; i + 1 < gash.size(); i += 2) {
            // The line between the two neighbouring points gives the gash's direction here, and
            // its perpendicular the stitch, 3.5 pixels to each side. The loop skips both end
            // points because they lack a neighbour.
            const V2 n = (gash[i + 1] - gash[i - 1]).unit().perp() * 3.5;
            p.stroke({gash[i] - n, gash[i] + n}, palette::outline, 1.5);
        }
    } else if (b.kind == ZombieKind::Tough) {
        p.stroke({V2{0.25, 0.55} * r, V2{0.55, 0.05} * r}, b.skin.shade.scaled(0.7), 2);
    } else {
        p.flat(ellipse(V2{-0.45, 0.1} * r, r * 0.16, r * 0.12, 20), palette::blood.base);
        p.flat(ellipse(V2{-0.45, 0.1} * r, r * 0.08, r * 0.06, 20), palette::bloodCore);
    }
}

void drawMouth(Painter& p, const HeadShape& s, const ZombieBuild& b) {
    const double r = b.headR;
    // The dark inside shows between skull and jaw when the jaw drops.
    p.flat(ellipse(s.hinge + V2{0.75, -0.1} * r, r * 0.62, r * 0.22), palette::mouth);
}

void drawTeeth(Painter& p, const ZombieBuild& b) {
    const double r = b.headR;
    for (int i = 0; i < 4; ++i) {
        if (i == 2) continue; // one knocked out
        // Spacing follows the head radius, but the teeth themselves are sized in pixels: at r = 24
        // they stand 3.36 apart and are 3.2 wide, while at r = 19 the step is 2.66 and neighbours
        // overlap. Odd teeth are a pixel longer.
        const V2 t = V2{0.42 + i * 0.14, -0.36 + i * 0.01} * r;
        const Poly tooth{t + V2{0, 1}, t + V2{3.2, 1}, t + V2{2.4, -3.6 - (i % 2)}, t + V2{0.6, -3.4}};
        p.outline(tooth, 1.5);
        p.flat(tooth, palette::teeth);
    }
}

} // namespace

void drawZombieHead(Painter& p, const ZombieBuild& b, const HeadLook& look) {
    const HeadShape s = shapeOf(b);
    const double r = b.headR;
    const V2 eyeNear = s.eyeNear * r, eyeFar = s.eyeFar * r;
    if (look.eyesOnly) {
        drawEye(p, eyeFar, s.eyeR * r * 0.8, true, true, 0.55);
        drawEye(p, eyeNear, s.eyeR * r, true, true, 0.8);
        return;
    }
    // Painted first, so that the jaw and skull cover the top of the stump.
    if (look.severed) drawNeckStump(p, V2{-0.25, -0.7} * r, -10, r * 0.42, b.skin);
    // A closed jaw already sits at -8 degrees; jaw = 0.5 gives -21 and wide open gives -34.
    const double jawTurn = -8 - look.jaw * 26;
    const Poly jaw = rotated(s.jaw, s.hinge, jawTurn);
    // The mouth goes between the jaw's outline and its fill: the fill then hides the lower part of
    // the dark ellipse and the skull hides the upper part, leaving just the gap.
    p.outline(jaw);
    drawMouth(p, s, b);
    p.shaded({jaw, b.skin, 4});
    p.piece({s.skull, b.skin, r * 0.3});
    drawTeeth(p, b);
    drawHair(p, b);
    drawScars(p, b);
    // Comes after the hair, so strands pass behind the ear.
    p.piece({ellipse(s.ear, r * 0.17, r * 0.24, -15, 20), b.skin, 2});
    // brow and a sunken cheek line give the face its mood
    p.stroke(
        curve(eyeNear + V2{-0.3, 0.32} * r, eyeNear + V2{0.1, 0.42} * r, eyeNear + V2{0.45, 0.22} * r, 6),
        palette::outline, 3);
    p.stroke(
        curve(eyeNear + V2{-0.2, -0.3} * r, eyeNear + V2{0.05, -0.5} * r, eyeNear + V2{0.3, -0.55} * r, 6),
        b.skin.shade.scaled(0.75), 2);
    // The far eye is smaller and squeezed harder, which turns the face slightly towards the
    // viewer.
    drawEye(p, eyeFar, s.eyeR * r * 0.8, look.lit, false, 0.55);
    drawEye(p, eyeNear, s.eyeR * r, look.lit, false, 0.8);
}

} // namespace assetgen::characters
