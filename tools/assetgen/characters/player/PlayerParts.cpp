// What is left of the shotgunner when a zombie gets him: each piece centred in its own picture.
#include "characters/player/PlayerParts.h"
#include "characters/paint/Canvas.h"
#include "characters/paint/Gore.h"
#include "characters/player/PlayerDraw.h"

#include <cstdio>

namespace assetgen::characters {

using namespace player;

namespace {

// The centre is given in the coordinates that draw uses and is passed on negated, as the shift
// that brings that point to the middle. For the shotgun, the butt at x -69 and the muzzle at 82
// have their midpoint at 6.5, hence the 7 in its call.
template <typename Draw> Frame part(int n, int w, int h, V2 centre, Draw draw) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "player_part%d.psd", n);
    Canvas c(w, h, -centre);
    Painter p(c.cr());
    draw(p);
    return c.finish(buf);
}

} // namespace

void drawPlayerParts(std::vector<Frame>& out) {
    out.push_back(part(1, 100, 90, {4, 4}, [](Painter& p) {
        drawNeckStump(p, {-3, -18}, -8, 8, colours::skin);
        drawHead(p, true);
    }));
    out.push_back(part(2, 100, 130, {-26, -18}, [](Painter& p) {
        drawCutFace(p, {-24, 20}, 0, 10, colours::skin);
        const Poly torso = tube({{-25, -40}, {-26, -12}, {-28, 10}}, {20, 21, 24});
        p.piece({torso, colours::jacket, 8});
        // The shirt polygon is larger than the torso, so the clip trims it to the body. The
        // restore must come before the outline and the cut faces, or they would be trimmed too;
        // the outline is then drawn again over the shirt's edges.
        p.save();
        p.clip(torso);
        p.piece({Poly{{-12, 20}, {30, 20}, {30, -60}, {-8, -60}, {-4, -20}}, colours::shirt, 3});
        p.restore();
        p.outline(torso);
        drawCutFace(p, {-28, 16}, 30, 9, colours::skin);
        drawCutFace(p, {-25, -58}, 0, 15, colours::trousers);
    }));
    out.push_back(part(3, 90, 90, {0, 0}, [](Painter& p) {
        // Here and in the limbs below, the cut face is painted after the limb and at its root, so
        // it covers the rounded end of the sleeve or trouser leg.
        drawArm(p, {-24, 18}, {22, -12}, 110, false, true);
        drawCutFace(p, {-24, 18}, 50, 9, colours::jacket);
    }));
    out.push_back(part(4, 90, 90, {0, 0}, [](Painter& p) {
        drawArm(p, {-10, 30}, {8, -22}, 60, false, false);
        drawCutFace(p, {-10, 30}, 20, 9, colours::jacket);
    }));
    out.push_back(part(5, 80, 130, {0, 0}, [](Painter& p) {
        drawLeg(p, {0, 44}, {-2, -40}, false);
        drawCutFace(p, {0, 44}, 0, 11, colours::trousers);
    }));
    out.push_back(part(6, 100, 110, {4, 0}, [](Painter& p) {
        drawLeg(p, {-24, 36}, {8, -36}, false);
        drawCutFace(p, {-24, 36}, -20, 11, colours::trousers);
    }));
    out.push_back(part(7, 170, 50, {7, -23}, [](Painter& p) { drawShotgun(p, 0); }));
}

} // namespace assetgen::characters
