#pragma once
// A zombie's head in head space: origin at the head's centre, facing +x, one unit = one pixel.
#include "characters/paint/Painter.h"
#include "characters/zombie/ZombieRig.h"

namespace assetgen::characters {

struct HeadLook {
    double jaw = 0;        // 0 closed .. 1 wide open
    bool lit = false;      // glowing eyes
    bool eyesOnly = false; // only the glowing eyes (the eye overlay)
    bool severed = false;  // a torn neck with a red cut under the head
};

void drawZombieHead(Painter& p, const ZombieBuild& b, const HeadLook& look);

} // namespace assetgen::characters
