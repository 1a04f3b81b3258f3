/*
 * Computes the walk cycle and the poses derived from it for being hit and for rising. The walk
 * sets hip and torso first, solves the joints, then bends the legs so the ankles meet a planned
 * foot path; the arms simply swing by angle. That order matters, because the limbs are fitted to
 * the joints of the finished torso.
 */
#include "characters/zombie/ZombiePoses.h"

#include <cmath>

namespace assetgen::characters {

namespace {

// Above one half, so with the feet half a cycle apart both are down for part of each step.
constexpr double kStance = 0.6; // share of the cycle a foot stays planted

struct FootPlace {
    V2 ankle;
    double pitch;
};

FootPlace footAt(const ZombieBuild& b, double q, double lift) {
    // Wraps the phase into 0 to 1, which lets the far foot be asked for at t + 0.5.
    q -= std::floor(q);
    const double s = b.stride;
    if (q < kStance) {
        const double u = q / kStance;
        // Heel down at first, rolling onto the toes before lift-off.
        return {{s / 2 - s * u, kSole + b.footH + (u > 0.8 ? (u - 0.8) * 12 : 0)},
                u > 0.8 ? -(u - 0.8) * 60 : 0};
    }
    // Swing phase: q = 0.8 gives u = 0.5, where the sine is 1 and the foot has its full lift.
    const double u = (q - kStance) / (1 - kStance);
    return {{-s / 2 + s * smooth(u), kSole + b.footH + lift * std::sin(kPi * u)}, -14 * std::sin(kPi * u)};
}

LimbAngles legTo(const ZombieBuild& b, V2 hipJoint, const FootPlace& f) {
    LimbAngles a = reachFor(hipJoint, f.ankle, b.thigh, b.shin, false);
    // The foot angle adds to those of thigh and shin, so they are taken off: 20 and -50 with pitch
    // 0 give an end of 30, a level foot.
    a.end = f.pitch - (a.upper + a.bend);
    return a;
}

void walkArms(const ZombieBuild& b, double t, ZombiePose& p) {
    const double w = 2 * kPi * t;
    switch (b.kind) {
    case ZombieKind::Fast: // arms pump wildly, opposite to the legs; elbows fold more as they swing back
        p.armNear = {20 - 45 * std::cos(w), 80 + 25 * std::cos(w), 10};
        p.armFar = {20 + 45 * std::cos(w), 80 - 25 * std::cos(w), 10};
        break;
    case ZombieKind::Tough: // heavy fists carried low in front
        p.armNear = {2 - 12 * std::cos(w), 72, -20};
        p.armFar = {2 + 12 * std::cos(w), 72, -20};
        break;
    default: // reaching out for the player
        p.armNear = {70 + 6 * std::sin(w), 14, -60};
        p.armFar = {78 + 6 * std::sin(w + kPi), 10, -60};
    }
}

} // namespace

ZombiePose walkPose(const ZombieBuild& b, double t) {
    ZombiePose p;
    const double lift = b.kind == ZombieKind::Fast ? 14 : (b.kind == ZombieKind::Tough ? 8 : 6);
    // Twice the cycle's frequency, one bob for each step.
    p.hip = b.hip + V2{1.5 * std::sin(4 * kPi * t), -2 + 2.5 * std::cos(4 * kPi * (t - 0.3))};
    p.spine = b.lean + 2 * std::sin(4 * kPi * t);
    p.hunch = b.hunch;
    p.head = 5 * std::sin(2 * kPi * t);
    p.jaw = b.kind == ZombieKind::Fast ? 0.75 : 0.3 + 0.25 * std::sin(2 * kPi * t);
    const ZombieJoints j = solveZombie(b, p);
    // Only x is offset; footAt already gives heights from the sole line.
    const V2 footBase{b.hip.x + 4, 0};
    FootPlace near = footAt(b, t, lift), far = footAt(b, t + 0.5, lift * 0.6);
    near.ankle += footBase, far.ankle += footBase;
    p.legNear = legTo(b, j.hipNear, near);
    p.legFar = legTo(b, j.hipFar, far);
    walkArms(b, t, p);
    return p;
}

ZombiePose hitPose(const ZombieBuild& b, int variant, int frame) {
    ZombiePose p = walkPose(b, 0);
    // Frame 1 has the full recoil, any other frame 45 percent of it.
    const double k = frame == 1 ? 1.0 : 0.45; // snaps back over the two frames
    if (variant == 1) {
        p.spine -= 16 * k;
        p.hunch -= 6 * k;
        p.armNear.upper -= 30 * k, p.armFar.upper -= 22 * k;
        p.armNear.bend += 25 * k;
        p.jaw = 0.9 * k;
    } else {
        p.head += 38 * k;
        p.hunch -= 10 * k;
        p.spine -= 4 * k;
        p.armNear.upper += 20 * k, p.armFar.upper += 12 * k;
        p.jaw = 1;
    }
    return p;
}

ZombiePose risingPose(const ZombieBuild& b) {
    ZombiePose p;
    p.hip = b.hip + V2{0, 4};
    p.spine = b.lean * 0.4;
    p.hunch = b.hunch * 0.4;
    p.head = 12;
    p.jaw = 1;
    // Solved after the torso is set, as the hand targets are fixed points and the arms must reach
    // them from the final shoulders.
    const ZombieJoints j = solveZombie(b, p);
    p.armNear = reachFor(j.shoulderNear, {22, 104}, b.upperArm, b.forearm, true);
    p.armFar = reachFor(j.shoulderFar, {6, 98}, b.upperArm, b.forearm, true);
    p.legNear = {-20, -40, 50};
    p.legFar = {25, -55, 40};
    return p;
}

} // namespace assetgen::characters
