#pragma once
// What each kind wears over its torso, arms and legs.
#include "characters/paint/Painter.h"
#include "characters/zombie/ZombieRig.h"

namespace assetgen::characters {

// Drawn in torso space: origin at the waist, +y up the back, +x to the front; clipped to the torso.
void drawTorsoClothes(Painter& p, const ZombieBuild& b, const Poly& torsoLocal);
// Sleeve over the upper arm from shoulder to elbow.
void drawSleeve(Painter& p, const ZombieBuild& b, V2 shoulder, V2 elbow, bool far);
// Torn or heavy details on a leg: knee tears, boot shafts.
void drawLegDetails(Painter& p, const ZombieBuild& b, V2 knee, V2 ankle, bool far);

} // namespace assetgen::characters
