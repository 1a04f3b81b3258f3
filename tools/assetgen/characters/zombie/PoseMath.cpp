/*
 * Blends poses number by number and places a posed body by looking at its pixels. keyed finds the
 * two keys around a frame and hands them to mixPose with an eased weight. settle and
 * centreOnOrigin first draw the pose through drawnExtent, then correct its existing shift by what
 * they measured.
 */
#include "characters/zombie/PoseMath.h"

#include "characters/paint/Canvas.h"
#include "characters/zombie/ZombieDraw.h"

#include <algorithm>

namespace assetgen::characters {

namespace {

LimbAngles mixLimb(const LimbAngles& a, const LimbAngles& b, double t) {
    return {lerp(a.upper, b.upper, t), lerp(a.bend, b.bend, t), lerp(a.end, b.end, t)};
}

} // namespace

ZombiePose mixPose(const ZombiePose& a, const ZombiePose& b, double t) {
    // Whatever is not blended below switches to b at once, even at t = 0: an arm missing in b is
    // gone for the whole blend.
    ZombiePose p = b;
    p.hip = lerp(a.hip, b.hip, t);
    p.spine = lerp(a.spine, b.spine, t);
    p.hunch = lerp(a.hunch, b.hunch, t);
    p.head = lerp(a.head, b.head, t);
    p.jaw = lerp(a.jaw, b.jaw, t);
    p.armNear = mixLimb(a.armNear, b.armNear, t);
    p.armFar = mixLimb(a.armFar, b.armFar, t);
    p.legNear = mixLimb(a.legNear, b.legNear, t);
    p.legFar = mixLimb(a.legFar, b.legFar, t);
    p.rotation = lerp(a.rotation, b.rotation, t);
    p.pivot = lerp(a.pivot, b.pivot, t);
    p.shift = lerp(a.shift, b.shift, t);
    p.squash = lerp(a.squash, b.squash, t);
    return p;
}

ZombiePose keyed(const std::vector<Key>& keys, double frame) {
    // Needs at least one key, sorted by rising `at`; frames outside the keys hold the first or
    // last pose.
    if (frame <= keys.front().at) return keys.front().pose;
    for (size_t i = 1; i < keys.size(); ++i)
        if (frame <= keys[i].at) {
            // Keys at 3 and 7 give frame 4 a t of 0.25 before easing.
            const double t = (frame - keys[i - 1].at) / (keys[i].at - keys[i - 1].at);
            return mixPose(keys[i - 1].pose, keys[i].pose, smooth(t));
        }
    return keys.back().pose;
}

Extent drawnExtent(const ZombieBuild& b, const ZombiePose& pose) {
    constexpr int size = 448;    // room for any pose around the origin
    Canvas c(size, size, {}, 1); // measured at 1, so a pose is the same at every scale
    Painter p(c.cr());
    drawZombie(p, b, pose, kZombieWhole);
    const Frame f = c.finish({});
    Extent e;
    // Column x covers x - 224 to x - 223. Rows count downwards, so row 223 spans y 0 to 1. If
    // nothing is drawn, the inverted defaults stay.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((f.argb[size_t(y) * size + x] >> 24) > 0) {
                e.x0 = std::min(e.x0, x - size / 2.0), e.x1 = std::max(e.x1, x + 1 - size / 2.0);
                e.y1 = std::max(e.y1, size / 2.0 - y), e.y0 = std::min(e.y0, size / 2.0 - y - 1);
            }
    return e;
}

void settle(const ZombieBuild& b, ZombiePose& p, double ground, double lift, double x0, double x1) {
    const Extent e = drawnExtent(b, p);
    // With the lowest point at -100, ground -103 and lift 0, the body moves down 3.
    p.shift.y += ground + lift - e.y0;
    if (e.x0 < x0)
        p.shift.x += std::min(x0 - e.x0, x1 - e.x1);
    else if (e.x1 > x1)
        p.shift.x -= std::min(e.x1 - x1, e.x0 - x0);
}

void centreOnOrigin(const ZombieBuild& b, ZombiePose& p) {
    const Extent e = drawnExtent(b, p);
    p.shift = p.shift - V2{(e.x0 + e.x1) / 2, (e.y0 + e.y1) / 2};
}

} // namespace assetgen::characters
