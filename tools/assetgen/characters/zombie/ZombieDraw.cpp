/*
 * Paints a posed zombie, or a detached limb, from the joints that solveZombie computes. Parts are
 * painted from back to front: far arm, far leg, near leg with the hips, neck, torso, head and near
 * arm, with a splash on top. The turn, shift and squash of the whole body are applied once to the
 * drawing context, so the part functions work in unturned body space. Clothes go on straight after
 * the part they cover, and missing parts are replaced by cut faces.
 */
#include "characters/zombie/ZombieDraw.h"

#include "characters/paint/Gore.h"
#include "characters/zombie/ZombieClothes.h"
#include "characters/zombie/ZombieHead.h"

#include <cmath>

namespace assetgen::characters {

namespace {

Material side(const Material& m, bool far) {
    return far ? m.far() : m;
}

Poly hand(const ZombieBuild& b, V2 wrist, double angle) {
    // A clawed hand hanging along the forearm; fingers curl a little forward.
    const V2 d = hanging(angle), n = d.perp();
    const double r = b.handR;
    const V2 palm = wrist + d * (r * 0.7);
    // Goes round from one side of the wrist to the other. The longest reaches along d (1.55, 1.7
    // and 1.3 r) are fingertips, the 0.9 and 0.85 between them the gaps.
    Poly pts{wrist + n * (r * 0.55),
             palm + n * (r * 0.8) - d * (r * 0.2),
             palm + n * (r * 0.9) + d * (r * 0.5),
             palm + n * (r * 0.45) + d * (r * 1.55),
             palm + n * (r * 0.1) + d * (r * 0.9),
             palm - n * (r * 0.2) + d * (r * 1.7),
             palm - n * (r * 0.45) + d * (r * 0.85),
             palm - n * (r * 0.85) + d * (r * 1.3),
             palm - n * (r * 0.95) + d * (r * 0.2),
             wrist - n * (r * 0.6)};
    return rounded(pts, 2);
}

Poly shoe(const ZombieBuild& b, V2 ankle, double pitch) {
    const double l = b.footLen, h = b.footH;
    // Laid out around the ankle with the toes at +x. The sole is footH - 1 below, which fits the
    // walk placing a planted ankle footH above the sole line; the pitch then turns the shoe about
    // the ankle.
    Poly pts{{-0.28 * l, 0.45 * h}, {-0.36 * l, -h + 1}, {0.8 * l, -h + 1},  {0.9 * l, -0.5 * h},
             {0.72 * l, 0.0},       {0.3 * l, 0.35 * h}, {0.05 * l, 0.7 * h}};
    for (V2& v : pts)
        v = ankle + rotate(v, pitch);
    return rounded(pts, 2);
}

void drawArm(Painter& p, const ZombieBuild& b, const LimbJoints& j, bool far) {
    const Material skin = side(b.skin, far);
    p.merged({{capsule(j.root, j.mid, b.shoulderR, b.elbowR), skin, 4},
              {capsule(j.mid, j.tip, b.elbowR, b.wristR), skin, 3.5},
              {hand(b, j.tip, j.tipAngle), skin, 3}});
    drawSleeve(p, b, j.root, j.mid, far);
}

Poly pelvis(const ZombieBuild& b, const ZombiePose& pose) {
    // The lean is negated because a forward lean is positive in the pose but clockwise on the
    // canvas.
    return ellipse(pose.hip + V2{0, 3}, b.hipR * 0.95, b.hipR * 0.72, -pose.spine, 28);
}

// The near leg shares its outline with the hips, the far one sits behind them.
void drawLeg(Painter& p, const ZombieBuild& b, const LimbJoints& j, bool far, const Poly* hips) {
    const Material pants = side(b.pants, far);
    std::vector<Piece> parts{{capsule(j.root, j.mid, b.thighR, b.kneeR), pants, 4},
                             {capsule(j.mid, j.tip, b.kneeR, b.ankleR), pants, 3.5}};
    // Inserted first, so the thigh is painted over the hips.
    if (hips) parts.insert(parts.begin(), Piece{*hips, b.pants, 5});
    p.merged(parts);
    drawLegDetails(p, b, j.mid, j.tip, far);
    p.piece({shoe(b, j.tip, j.tipAngle), side(b.shoes, far), 3});
}

std::vector<V2> torsoSpine(const ZombieBuild& b, const ZombieJoints& j, const ZombiePose& pose) {
    return {j.hip + upright(pose.spine) * (b.hipR * 0.95), j.waist, j.chest};
}

void drawTorso(Painter& p, const ZombieBuild& b, const ZombieJoints& j, const ZombiePose& pose) {
    const std::vector<V2> spine = torsoSpine(b, j, pose);
    if (pose.waistCut)
        drawCutFace(p, spine[0] - upright(pose.spine) * (b.waistR * 0.6), -pose.spine, b.waistR, b.skin);
    const Poly torso = tube(spine, {b.waistR * 0.92, b.waistR, b.chestR});
    p.piece({torso, b.skin, 7});
    p.save();
    p.clip(torso);
    // The clip is set before moving into torso space, since the outline is in body space. The next
    // line undoes the same move on the outline, so the clothes are measured in the space they are
    // drawn in.
    p.place(j.waist, -pose.spine);
    drawTorsoClothes(p, b, rotated(translated(torso, -j.waist), {}, pose.spine));
    p.restore();
    // Repeated after the clothes, which paint over the inner part of the first outline.
    p.outline(torso);
}

void drawNeck(Painter& p, const ZombieBuild& b, const ZombieJoints& j) {
    p.piece(
        {capsule(j.chest, lerp(j.neckTop, j.headCentre, 0.4), b.headR * 0.42, b.headR * 0.36), b.skin, 3});
}

void placeHead(Painter& p, const ZombieJoints& j) {
    p.place(j.headCentre, j.headAngle);
}

void drawHeadOrStump(Painter& p, const ZombieBuild& b, const ZombieJoints& j, const ZombiePose& pose,
                     bool lit) {
    if (!pose.headOn) {
        const V2 neck = lerp(j.chest, j.neckTop, 0.5);
        // Before the cut face, so the spurt seems to come out from behind it.
        if (pose.neckSpurt > 0) drawSpurt(p, neck, j.chestAngle + 10, pose.neckSpurt, 17);
        drawCutFace(p, neck, -j.chestAngle - 10, b.headR * 0.45, b.skin);
        return;
    }
    p.save();
    placeHead(p, j);
    drawZombieHead(p, b, {.jaw = pose.jaw, .lit = lit});
    p.restore();
}

void drawStump(Painter& p, const ZombieBuild& b, V2 at, double angle, double r) {
    drawCutFace(p, at, angle, r, b.skin);
}

void applyBodyTurn(Painter& p, const ZombiePose& pose) {
    cairo_t* cr = p.cr();
    // Cairo applies the last call to the points first: squash, then the turn about the pivot, then
    // the shift. The squash thus works on the upright body.
    cairo_translate(cr, pose.shift.x, pose.shift.y);
    cairo_translate(cr, pose.pivot.x, pose.pivot.y);
    cairo_rotate(cr, rad(pose.rotation));
    cairo_translate(cr, -pose.pivot.x, -pose.pivot.y);
    if (pose.squash != 1) {
        // Squash about the soles, keeping the volume roughly.
        cairo_translate(cr, 0, -105);
        // A squash of 0.86 lowers the body to 86 percent and widens it by about 1.08.
        cairo_scale(cr, 1 / std::sqrt(pose.squash), pose.squash);
        cairo_translate(cr, 0, 105);
    }
}

} // namespace

void drawZombie(Painter& p, const ZombieBuild& b, const ZombiePose& pose, unsigned layers, bool lit) {
    const ZombieJoints j = solveZombie(b, pose);
    p.save();
    applyBodyTurn(p, pose);
    // This layer excludes the others, but shares the body turn so the eyes land exactly on the
    // head drawn separately. It needs its own restore before returning.
    if (layers & kZombieEyes) {
        if (pose.headOn) {
            placeHead(p, j);
            drawZombieHead(p, b, {.jaw = pose.jaw, .lit = true, .eyesOnly = true});
        }
        p.restore();
        return;
    }
    const bool upper = layers & kZombieUpper, legs = layers & kZombieLegs;
    if (upper && pose.armFarOn) drawArm(p, b, j.armFar, true);
    if (legs) {
        const Poly hips = pelvis(b, pose);
        if (pose.legFarOn) drawLeg(p, b, j.legFar, true, nullptr);
        // The hips are part of the near leg, so without that leg they need a piece of their own,
        // and the stump goes on top.
        if (pose.legNearOn)
            drawLeg(p, b, j.legNear, false, &hips);
        else
            p.piece({hips, b.pants, 5});
        if (!pose.legNearOn) drawStump(p, b, j.hipNear + V2{3, -8}, -pose.spine + 20, b.thighR * 1.1);
    }
    if (upper) {
        // The neck starts at the chest, and the torso painted next hides its base.
        if (pose.headOn) drawNeck(p, b, j);
        drawTorso(p, b, j, pose);
        drawHeadOrStump(p, b, j, pose, lit);
        if (pose.armNearOn)
            drawArm(p, b, j.armNear, false);
        else
            drawStump(p, b, j.shoulderNear, 90 - j.chestAngle, b.shoulderR * 1.1);
    }
    // Still inside the body turn, so splashAt is given in unturned body space.
    if (upper && pose.splash > 0) drawSplash(p, pose.splashAt, pose.splash, 5);
    p.restore();
}

void drawZombieArm(Painter& p, const ZombieBuild& b, const LimbJoints& j) {
    drawArm(p, b, j, false);
    // Adding 90 sets the cut across the limb: one hanging straight down has direction -90 and gets
    // a level cut. The radius of 1.15 times the shoulder's covers the rounded end.
    drawCutFace(p, j.root, deg(std::atan2((j.mid - j.root).y, (j.mid - j.root).x)) + 90, b.shoulderR * 1.15,
                b.skin);
}

void drawZombieLeg(Painter& p, const ZombieBuild& b, const LimbJoints& j) {
    // Passes no hips, so the leg ends at its root; the cut there is edged with trouser cloth
    // instead of skin.
    drawLeg(p, b, j, false, nullptr);
    drawCutFace(p, j.root, deg(std::atan2((j.mid - j.root).y, (j.mid - j.root).x)) + 90, b.thighR * 1.15,
                b.pants);
}

} // namespace assetgen::characters
