// Thrown, falling and landing poses.
#include "characters/zombie/PoseMath.h"
#include "characters/zombie/ZombiePoses.h"

#include <cmath>

namespace assetgen::characters {

namespace {

ZombiePose airborne(const ZombieBuild& b) {
    ZombiePose p;
    p.hip = b.hip;
    p.spine = -6, p.hunch = 4, p.head = 15, p.jaw = 1;
    return p;
}

// Arms and legs windmill; loops over the cycle.
ZombiePose flailing(const ZombieBuild& b, double t) {
    ZombiePose p = airborne(b);
    const double w = 2 * kPi * t;
    p.armNear = {140 + 50 * std::sin(w), 25 + 30 * std::cos(w), 10};
    p.armFar = {60 + 50 * std::sin(w + 2.2), 30 + 30 * std::cos(w + 2.2), 10};
    p.legNear = {60 + 35 * std::sin(w + 1.0), -45 - 35 * std::cos(w + 1.0), 30};
    p.legFar = {-30 + 30 * std::sin(w + 4.1), -35 - 30 * std::cos(w + 4.1), 30};
    p.spine = -14 + 8 * std::sin(w);
    p.head = 25 + 10 * std::sin(w + 1.5);
    return p;
}

ZombiePose curled(const ZombieBuild& b) {
    ZombiePose p = airborne(b);
    p.spine = 20, p.hunch = 30, p.head = -10, p.jaw = 0.6;
    p.armNear = {60, 80, 10}, p.armFar = {45, 90, 10};
    p.legNear = {105, -135, 40}, p.legFar = {90, -125, 40};
    return p;
}

ZombiePose spread(const ZombieBuild& b) {
    ZombiePose p = airborne(b);
    p.spine = -12, p.head = 25;
    p.armNear = {165, 10, 0}, p.armFar = {120, 15, 0};
    p.legNear = {30, -15, 20}, p.legFar = {-25, -10, 20};
    return p;
}

ZombiePose sitting(const ZombieBuild& b) {
    ZombiePose p = airborne(b);
    p.spine = 8, p.hunch = 12;
    p.armNear = {140, 30, 0}, p.armFar = {115, 40, 0};
    p.legNear = {85, -80, 20}, p.legFar = {70, -95, 20};
    return p;
}

ZombiePose throwKey(const ZombieBuild& b, int variant, int frame) {
    switch (variant) {
    case 1:
        return flailing(b, (frame - 1) / 6.0);
    case 2:
        return keyed({{1, curled(b)}, {3, mixPose(curled(b), spread(b), 0.5)}, {5, flailing(b, 0.3)}}, frame);
    case 3:
        return keyed({{1, spread(b)}, {3, flailing(b, 0.6)}}, frame);
    default:
        return keyed({{1, sitting(b)}, {3, flailing(b, 0.1)}, {5, curled(b)}}, frame);
    }
}

// Arms reaching for the hands' targets (character space).
void reachArms(const ZombieBuild& b, ZombiePose& p, V2 nearHand, V2 farHand) {
    const ZombieJoints j = solveZombie(b, p);
    p.armNear = reachFor(j.shoulderNear, nearHand, b.upperArm, b.forearm, true);
    p.armFar = reachFor(j.shoulderFar, farHand, b.upperArm, b.forearm, true);
}

// Hung up by the hands above the head, as the game swings it in about a point up and behind.
ZombiePose hangingPose(const ZombieBuild& b) {
    ZombiePose p;
    p.hip = b.hip;
    p.spine = -4, p.hunch = 8, p.head = 22, p.jaw = 1;
    p.legNear = {8, -14, 20}, p.legFar = {-6, -20, 25};
    reachArms(b, p, {-30, 104}, {-8, 100});
    return p;
}

// Crouched on impact: hips dropped by `drop`, feet planted under them.
ZombiePose crouch(const ZombieBuild& b, double drop, double squash) {
    ZombiePose p = walkPose(b, 0);
    p.hip.y -= drop;
    p.spine += drop * 0.6;
    p.squash = squash;
    const ZombieJoints j = solveZombie(b, p);
    p.legNear = reachFor(j.hipNear, {b.hip.x + 16, kSole + b.footH}, b.thigh, b.shin, false);
    p.legFar = reachFor(j.hipFar, {b.hip.x - 10, kSole + b.footH}, b.thigh, b.shin, false);
    p.legNear.end = -(p.legNear.upper + p.legNear.bend);
    p.legFar.end = -(p.legFar.upper + p.legFar.bend);
    const ZombieJoints k = solveZombie(b, p);
    reachArms(b, p, k.shoulderNear + V2{40, -20 - drop}, k.shoulderFar + V2{30, -28 - drop});
    return p;
}

} // namespace

ZombiePose throwPose(const ZombieBuild& b, int variant, int frame) {
    ZombiePose p = throwKey(b, variant, frame);
    centreOnOrigin(b, p);
    return p;
}

V2 fallingOrigin(int frame) {
    // The game lands the zombie with its sprite half a falling_01 height above the ground and expects it
    // 180 and 85 above its position in the first two landing frames (what its hit tests use).
    if (frame == 1) return {};
    const double half = 128;
    if (frame == 2) return {0, 180 - half};
    if (frame == 3) return {0, 85 - half};
    return {0, -half};
}

ZombiePose fallingPose(const ZombieBuild& b, int frame) {
    switch (frame) {
    case 1:
        return hangingPose(b);
    case 2: {
        ZombiePose p = hangingPose(b);
        p.squash = 1.06; // stretched by the speed
        return p;
    }
    case 3: {
        ZombiePose p = hangingPose(b);
        reachArms(b, p, {40, 100}, {20, 104});
        p.legNear = {18, -10, 10}, p.legFar = {-8, -6, 10};
        return p;
    }
    case 4:
        return crouch(b, 26, 0.86);
    case 5:
        return crouch(b, 20, 0.93);
    case 6:
        return crouch(b, 10, 1.0);
    case 7:
        return crouch(b, 3, 1.0);
    default:
        return walkPose(b, 0);
    }
}

} // namespace assetgen::characters
