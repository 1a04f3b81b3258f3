#pragma once
// Draws a posed zombie: the legs, the upper body, the whole body, or only its glowing eyes.
#include "characters/paint/Painter.h"
#include "characters/zombie/ZombieRig.h"

namespace assetgen::characters {

enum ZombieLayer : unsigned {
    kZombieLegs = 1,  // hips and legs
    kZombieUpper = 2, // torso, head and arms
    kZombieWhole = kZombieLegs | kZombieUpper,
    kZombieEyes = 4, // only the glowing eyes, where the head of the same pose has them
};

void drawZombie(Painter& p, const ZombieBuild& b, const ZombiePose& pose, unsigned layers, bool lit = false);

// Single limbs, for the flying body parts.
void drawZombieArm(Painter& p, const ZombieBuild& b, const LimbJoints& j);
void drawZombieLeg(Painter& p, const ZombieBuild& b, const LimbJoints& j);

} // namespace assetgen::characters
