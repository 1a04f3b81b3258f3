#pragma once
// Cartoon gore: cut faces of severed parts and splashes.
#include "characters/paint/Painter.h"

namespace assetgen::characters {

// The red face where a part was torn off: a flesh rim, red meat, a dark core and a bone end.
// `at` is the centre of the cut, `angle` turns its long axis, r is its half length.
void drawCutFace(Painter& p, V2 at, double angle, double r, const Material& skin);
// A short ragged neck under a severed head, ending in a cut face.
void drawNeckStump(Painter& p, V2 at, double angle, double r, const Material& skin);
// Blood pumping out of a wound along `angle` (hanging convention turned: 0 = straight up), strength 0..1.
void drawSpurt(Painter& p, V2 at, double angle, double strength, unsigned seed);
// A splash of blood drops around a point (deterministic from seed).
void drawSplash(Painter& p, V2 at, double r, unsigned seed);

} // namespace assetgen::characters
