#pragma once
// The four sprites of the player, each drawn in player space (origin at the player's position).
#include "characters/paint/Painter.h"
#include "characters/player/PlayerRig.h"

namespace assetgen::characters::player {

void drawLegs(Painter& p, const PlayerPose& pose);
void drawBody(Painter& p, const PlayerPose& pose);
// The far arm, reaching forward to hold the pump (drawn behind the body).
void drawLeftHand(Painter& p, const PlayerPose& pose);
// The shotgun and the near arm (in front of the body).
void drawRightHand(Painter& p, const PlayerPose& pose);

// Pieces, also used for the death burst.
void drawHead(Painter& p, bool blink);     // head space: origin at the head's centre
void drawShotgun(Painter& p, double pump); // player space
void drawArm(Painter& p, V2 shoulder, V2 wrist, double handAngle, bool far, bool openHand);
void drawLeg(Painter& p, V2 hip, V2 ankle, bool far);

} // namespace assetgen::characters::player
