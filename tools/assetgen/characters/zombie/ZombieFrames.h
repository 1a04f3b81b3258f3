#pragma once
// Canvas sizes of the zombie frames, shared by the drawing and its tests.
#include "characters/rig/Vec2.h"
#include "characters/zombie/ZombieRig.h"

namespace assetgen::characters {

// Width of every upper-body and legs frame of a kind; the game's collision box is a quarter of it.
int zombieFrameWidth(ZombieKind kind);
constexpr int kZombieFrameHeight = 256; // the 210-high box and some room
// Death frames are wider: the corpse ends up lying at full length.
inline int zombieDeathFrameWidth(ZombieKind kind) {
    return zombieFrameWidth(kind) + 64;
}

} // namespace assetgen::characters
