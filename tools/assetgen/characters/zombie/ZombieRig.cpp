/*
 * Holds the proportions and colours of the three zombie kinds and turns a pose into joint
 * positions. solveZombie works outwards from the hip: lower back, chest, neck and head, then the
 * shoulders and hip joints, and last the limbs that hang from them. Each step reads joints set
 * before it, so the order matters. The same pose angles therefore fit every kind, with its own
 * lengths.
 */
#include "characters/zombie/ZombieRig.h"

#include <algorithm>
#include <cmath>

namespace assetgen::characters {

namespace {

// Lengths grouped by body part: legs, feet, torso, head, arms.
// clang-format off
// Normal: hunched, shambling, arms out, torn shirt.
const ZombieBuild kNormal{
    .kind = ZombieKind::Normal,
    .thigh = 38, .shin = 36, .thighR = 9.5, .kneeR = 8, .ankleR = 6,
    .footLen = 24, .footH = 7,
    .spine = 79, .hipR = 17, .waistR = 16, .chestR = 22,
    .neck = 8, .headR = 24,
    .upperArm = 32, .forearm = 30, .shoulderR = 8.5, .elbowR = 7, .wristR = 5.5, .handR = 7, .shoulderDrop = 0.45,
    .skin = Material::of(0x8fa36b), .shirt = Material::of(0x6b5a8e), .pants = Material::of(0x5d554c),
    .shoes = Material::of(0x4a3b33),
    .hip = {-6, -30}, .lean = 8, .hunch = 22, .stride = 46,
};

// Fast: lean and long-limbed, thrown forward, ragged.
const ZombieBuild kFast{
    .kind = ZombieKind::Fast,
    .thigh = 40, .shin = 38, .thighR = 7.5, .kneeR = 6.5, .ankleR = 5,
    .footLen = 22, .footH = 6,
    .spine = 88, .hipR = 13, .waistR = 12.5, .chestR = 16,
    .neck = 10, .headR = 21,
    .upperArm = 38, .forearm = 37, .shoulderR = 6.5, .elbowR = 5.5, .wristR = 4.5, .handR = 6.5, .shoulderDrop = 0.45,
    .skin = Material::of(0xb5c46a), .shirt = Material::of(0xa33b3b), .pants = Material::of(0x4d5866),
    .shoes = Material::of(0x3d3431),
    .hip = {-14, -30}, .lean = 22, .hunch = 8, .stride = 64,
};

// Tough: a wide block on heavy boots with a small head.
const ZombieBuild kTough{
    .kind = ZombieKind::Tough,
    .thigh = 34, .shin = 32, .thighR = 13, .kneeR = 11.5, .ankleR = 10,
    .footLen = 34, .footH = 14,
    .spine = 64, .hipR = 25, .waistR = 27, .chestR = 33,
    .neck = 24, .headR = 19,
    .upperArm = 28, .forearm = 26, .shoulderR = 13, .elbowR = 11, .wristR = 9.5, .handR = 11, .shoulderDrop = 0.15,
    .skin = Material::of(0x7d8fa3), .shirt = Material::of(0x4a5a3a), .pants = Material::of(0x4a5a3a),
    .shoes = Material::of(0x3a302c),
    .hip = {-2, -28}, .lean = 4, .hunch = 8, .stride = 40,
};
// clang-format on

} // namespace

// Returns a reference to a constant that lives as long as the program, so callers may keep it.
const ZombieBuild& zombieBuild(ZombieKind kind) {
    switch (kind) {
    case ZombieKind::Fast:
        return kFast;
    case ZombieKind::Tough:
        return kTough;
    default:
        return kNormal;
    }
}

// Leaves out the pose's rotation, pivot, shift and squash, and ignores the flags for missing
// parts: a torn-off limb still gets its joints.
ZombieJoints solveZombie(const ZombieBuild& b, const ZombiePose& p) {
    ZombieJoints j;
    j.hip = p.hip;
    // The back bends once, at 45 percent of its length. For Normal the lower part is 35.55 pixels
    // and the upper 43.45, and without hunch they form a straight line of 79.
    j.waist = j.hip + upright(p.spine) * (b.spine * 0.45);
    j.chestAngle = p.spine + p.hunch;
    j.chest = j.waist + upright(j.chestAngle) * (b.spine * 0.55);
    j.neckTop = j.chest + upright(j.chestAngle + 10) * b.neck;
    // The head hangs in front of the neck as the back bends, and tilts with it.
    j.headAngle = p.head - j.chestAngle * 0.45;
    j.headCentre = j.neckTop + rotate({b.headR * 0.25, b.headR * 0.95}, j.headAngle);
    // Measured back down along the chest, so the shoulders follow its lean; for Normal they sit 22
    // * 0.45 = 9.9 pixels below the top.
    j.shoulderNear = j.chest - upright(j.chestAngle) * (b.chestR * b.shoulderDrop);
    j.shoulderFar = j.shoulderNear + V2{-3, 2};
    j.hipNear = j.hip + V2{2, -2};
    j.hipFar = j.hip + V2{-3, 0};
    j.armNear = solveLimb(j.shoulderNear, p.armNear, b.upperArm, b.forearm);
    j.armFar = solveLimb(j.shoulderFar, p.armFar, b.upperArm, b.forearm);
    j.legNear = solveLimb(j.hipNear, p.legNear, b.thigh, b.shin);
    j.legFar = solveLimb(j.hipFar, p.legFar, b.thigh, b.shin);
    return j;
}

} // namespace assetgen::characters
