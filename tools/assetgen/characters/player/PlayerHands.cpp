// The two hand sprites: the far arm on the pump, the gun with the trigger arm.
#include "characters/player/PlayerDraw.h"

namespace assetgen::characters::player {

namespace {

void shellInHand(Painter& p, V2 at) {
    const Poly s = rounded({at + V2{-3, -6}, at + V2{3, -6}, at + V2{3, 5}, at + V2{-3, 5}}, 1);
    p.piece({s, colours::shell, 1.5});
    p.piece({rounded({at + V2{-3.2, 5}, at + V2{3.2, 5}, at + V2{3.2, 9}, at + V2{-3.2, 9}}, 1),
             colours::brass, 0});
}

void grenadeInHand(Painter& p, V2 at) {
    p.piece({ellipse(at, 7.5, 9), Material::of(0x55663f), 3});
    p.piece({rounded({at + V2{-2.5, 8}, at + V2{2.5, 8}, at + V2{2.5, 12}, at + V2{-2.5, 12}}, 1),
             colours::steel, 0});
    p.stroke({at + V2{2, 11}, at + V2{8, 4}}, palette::outline, 2.5);
    for (int i = -1; i <= 1; ++i)
        p.stroke({at + V2{-6, i * 3.5}, at + V2{6, i * 3.5}}, Rgb::hex(0x3a4a2a), 1.2);
}

struct HandPlace {
    V2 wrist;
    double angle;
    bool open;
};

// Wrists are in player space and angles follow hanging(): 0 points down, 90 forward, 180 up. Grip
// takes the default case. drawRightHand places the held item from this wrist, while the arm ends
// where reachFor lets it, so keep each wrist within about 70 of kHandsPivot; the farthest,
// GrenadeThrown, is about 61 away.
HandPlace rightHandAt(RightHand h) {
    switch (h) {
    case RightHand::ShellAtPort:
        return {{-16, -36}, 150, false};
    case RightHand::ShellAtBelt:
        return {{-16, -6}, 60, false};
    case RightHand::GrenadeBack:
        return {{-74, 30}, 230, false};
    case RightHand::GrenadeUp:
        return {{-42, 70}, 170, false};
    case RightHand::GrenadeThrown:
        return {{26, 36}, 110, true};
    default:
        return {{-24, -20}, 120, false};
    }
}

} // namespace

void drawLeftHand(Painter& p, const PlayerPose& pose) {
    // The wrist target slides back by the same pump that drawShotgun takes off the fore-end. At
    // pump 0 it lies about 74 from the shoulder, so reachFor clamps it and the hand stops near
    // (24, -30).
    drawArm(p, kFarShoulder, {27 - pose.pump, -33}, 80, true, false);
}

void drawRightHand(Painter& p, const PlayerPose& pose) {
    drawShotgun(p, pose.pump);
    const HandPlace h = rightHandAt(pose.right);
    const V2 palm = h.wrist + hanging(h.angle) * 8;
    if (pose.right == RightHand::ShellAtPort || pose.right == RightHand::ShellAtBelt)
        shellInHand(p, palm + V2{2, 4});
    if (pose.right == RightHand::GrenadeBack || pose.right == RightHand::GrenadeUp) grenadeInHand(p, palm);
    // The arm comes last so that the fingers close over the gun and the held item.
    drawArm(p, kHandsPivot, h.wrist, h.angle, false, h.open);
}

} // namespace assetgen::characters::player
