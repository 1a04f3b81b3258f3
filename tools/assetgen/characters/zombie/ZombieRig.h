#pragma once
// The zombie as a rig: proportions and colours per kind, and a pose that places every joint.
#include "characters/paint/Palette.h"
#include "characters/rig/Bones.h"

namespace assetgen::characters {

enum class ZombieKind { Normal = 1, Fast = 2, Tough = 3 };

// Lengths are pixels of the frame; the body stands on y = -105 with its position at the origin.
struct ZombieBuild {
    ZombieKind kind;
    double thigh, shin, thighR, kneeR, ankleR;
    double footLen, footH; // sole to ankle
    double spine;          // hip to the base of the neck
    double hipR, waistR, chestR;
    double neck, headR;
    double upperArm, forearm, shoulderR, elbowR, wristR, handR;
    double shoulderDrop; // how far below the top of the chest the arms hang, in chest radii
    Material skin, shirt, pants, shoes;
    V2 hip;        // where the legs join when standing
    double lean;   // forward lean of the lower back when walking
    double hunch;  // extra forward bend of the upper back
    double stride; // how far a planted foot travels in one walk cycle
};

const ZombieBuild& zombieBuild(ZombieKind kind);

struct ZombiePose {
    V2 hip{0, -30};
    double spine = 0; // lean of the lower back, + forward
    double hunch = 0; // added lean of the upper back
    double head = 0;  // head tilt, + looks up
    double jaw = 0;   // 0 closed .. 1 wide open
    LimbAngles armNear, armFar, legNear, legFar;
    // The whole body turned about `pivot`, then moved by `shift` (tumbling, falling, lying).
    double rotation = 0;
    V2 pivot, shift;
    // Parts that are still there.
    bool headOn = true, armNearOn = true, armFarOn = true, legNearOn = true, legFarOn = true;
    double squash = 1; // vertical scale of the whole body about the soles (landing), 1 = none
    // Gore that moves with the body: blood spurting from the neck, a splash where a shot struck.
    double neckSpurt = 0;  // 0 none .. 1 a full fountain
    V2 splashAt;           // body space
    double splash = 0;     // radius, 0 none
    bool waistCut = false; // the torso torn off the hips (a flying body part)
};

// Joint positions of a pose, in body space (before the whole-body turn).
struct ZombieJoints {
    V2 hip, waist, chest, neckTop, headCentre, shoulderNear, shoulderFar, hipNear, hipFar;
    double headAngle = 0, chestAngle = 0;
    LimbJoints armNear, armFar, legNear, legFar;
};

ZombieJoints solveZombie(const ZombieBuild& b, const ZombiePose& p);

} // namespace assetgen::characters
