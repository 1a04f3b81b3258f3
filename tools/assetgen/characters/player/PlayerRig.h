#pragma once
// The shotgunner: fixed points the game turns the sprites about, his proportions, colours and poses.
// Player space: y up, facing +x, origin at the player's position (the centre of every frame).
#include "characters/paint/Palette.h"
#include "characters/rig/Vec2.h"

namespace assetgen::characters::player {

// The game's geometry.
constexpr V2 kBodyPivot{-24, -30}; // the body turns about the hips
constexpr V2 kHandsPivot{-32, 16}; // the arms and gun turn about the shoulder
constexpr V2 kMuzzle{82, -16};     // the end of the barrel, where the pellets leave
constexpr double kSole = -130;     // the feet stand on the ground here (y = 35 on screen)
constexpr int kFrameSize = 200;    // body and hand frames are square
constexpr int kLegsWidth = 200, kLegsHeight = 280;

// Proportions.
constexpr V2 kHip{-24, -36};
constexpr double kThigh = 46, kShin = 44, kLegR = 10.5, kKneeR = 9, kAnkleR = 7.5;
constexpr double kUpperArm = 34, kForearm = 36, kArmR = 8.5, kWristR = 6;
constexpr V2 kFarShoulder{-27, 18};
constexpr double kHeadR = 23;

namespace colours {
constexpr Material skin = Material::of(0xe3a77c);
constexpr Material jacket = Material::of(0xc8702e);
constexpr Material shirt = Material::of(0xe9dcb8);
constexpr Material trousers = Material::of(0x3b4a6b);
constexpr Material boots = Material::of(0x4a3224);
constexpr Material cap = Material::of(0x8e2b22);
constexpr Material leather = Material::of(0x6b4423);
constexpr Material shell = Material::of(0xc0392b);
constexpr Material brass = Material::of(0xd4a84a);
constexpr Material steel = Material::of(0x3a3f45);
constexpr Material wood = Material::of(0x8a5a2b);
constexpr Rgb hair = Rgb::hex(0x4a2e1e);
constexpr Rgb stubble = Rgb::hex(0xb98563);
} // namespace colours

// Where the trigger hand is.
enum class RightHand { Grip, ShellAtPort, ShellAtBelt, GrenadeBack, GrenadeUp, GrenadeThrown };

struct PlayerPose {
    double hipDrop = 0; // idle knee bounce, 0..4 (the game bobs the body by the same)
    double headNod = 0; // degrees
    bool blink = false;
    double pump = 0; // fore-end slid back by this many pixels
    RightHand right = RightHand::Grip;
};

} // namespace assetgen::characters::player
