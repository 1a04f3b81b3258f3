#pragma once
// Blending key poses and placing a posed body on the ground or in a picture.
#include "characters/zombie/ZombieRig.h"

#include <vector>

namespace assetgen::characters {

// Numbers blend; parts and gore come from `b`.
ZombiePose mixPose(const ZombiePose& a, const ZombiePose& b, double t);

struct Key {
    double at; // frame number (1-based), may be fractional
    ZombiePose pose;
};
// The pose at `frame` between the keys around it, eased in and out.
ZombiePose keyed(const std::vector<Key>& keys, double frame);

// Bounds of what a pose draws, in character space, measured on the drawn pixels.
struct Extent {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};
Extent drawnExtent(const ZombieBuild& b, const ZombiePose& p);

// Puts the body's lowest point `lift` above the ground line and slides it sideways into [x0, x1]
// when it sticks out.
void settle(const ZombieBuild& b, ZombiePose& p, double ground, double lift, double x0, double x1);
// Moves the middle of the body's bounds onto the origin (for spinning frames).
void centreOnOrigin(const ZombieBuild& b, ZombiePose& p);

} // namespace assetgen::characters
