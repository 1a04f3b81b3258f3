#pragma once
// Poses of every zombie animation, frame by frame. All in character space: the zombie's position at the
// origin, its feet on y = -105 when it stands, facing +x.
#include "characters/zombie/ZombieRig.h"

namespace assetgen::characters {

constexpr double kSole = -103; // where soles touch the ground, inside the 210-high box

// The walk cycle at phase 0..1 (loops: phase 1 is phase 0).
ZombiePose walkPose(const ZombieBuild& b, double phase);
// Hit reactions: variant 1 takes it in the body, 2 in the head; frame 1 or 2.
ZombiePose hitPose(const ZombieBuild& b, int variant, int frame);
// A zombie jumping out of the ground, arms up.
ZombiePose risingPose(const ZombieBuild& b);

// Frames and picture placement of the death animations.
constexpr int kDeathFrames[7] = {8, 11, 8, 7, 6, 5, 6};
// Where the zombie's position sits in a death frame, from the frame's centre (the game anchors there).
V2 deathOrigin(int death);
// death 1..7, frame 1..kDeathFrames; x0..x1 is the picture's room in character space.
ZombiePose deathPose(const ZombieBuild& b, int death, int frame, double x0, double x1);

constexpr int kThrowFrames[4] = {6, 5, 3, 5};
// Thrown and tumbling, centred on the origin (the sprite spins about its centre).
ZombiePose throwPose(const ZombieBuild& b, int variant, int frame);

// falling_01 hangs and swings; falling_02..08 land. Landing frames are drawn higher in a taller picture.
ZombiePose fallingPose(const ZombieBuild& b, int frame);
// Where the zombie's position sits in falling frame `frame`, from the frame's centre.
V2 fallingOrigin(int frame);
constexpr int kFallingFrameHeight = 480;

} // namespace assetgen::characters
