#pragma once
// Joint chains: forward kinematics from angles and a two-bone solver for feet and hands on targets.
#include "characters/rig/Vec2.h"

namespace assetgen::characters {

// A two-bone limb (thigh and shin, upper arm and forearm) posed by angles.
struct LimbAngles {
    double upper = 0; // from hanging straight down, + forward
    double bend = 0;  // lower bone relative to the upper, + folds forward (elbow), - backward (knee)
    double end = 0;   // hand or foot relative to the lower bone
};

struct LimbJoints {
    V2 root, mid, tip;
    double tipAngle = 0; // absolute hanging angle of the hand or foot
};

LimbJoints solveLimb(V2 root, const LimbAngles& a, double upperLen, double lowerLen);

// Angles that put the tip of a two-bone limb on target (clamped to reach). foldForward bends like an elbow
// (the lower bone folds forward); otherwise like a knee.
LimbAngles reachFor(V2 root, V2 target, double upperLen, double lowerLen, bool foldForward);

} // namespace assetgen::characters
