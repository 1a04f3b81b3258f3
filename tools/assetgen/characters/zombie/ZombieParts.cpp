// The six pieces a zombie flies apart into: head, torso, two arms, two legs.
#include "characters/zombie/ZombieParts.h"
#include "characters/paint/Canvas.h"
#include "characters/paint/Gore.h"
#include "characters/zombie/ZombieDraw.h"
#include "characters/zombie/ZombieHead.h"

#include <cstdio>

namespace assetgen::characters {

namespace {

Frame part(int kind, int n, int size, auto draw) {
    char name[32];
    std::snprintf(name, sizeof name, "zombie%d_part%d.psd", kind, n);
    Canvas c(size, size);
    Painter p(c.cr());
    draw(p);
    return c.finish(name);
}

// A limb laid across its picture, centred on its middle.
LimbJoints centred(V2 rootDir, double bend, double upperLen, double lowerLen) {
    // Measures the direction from straight down: {0, -1} gives 0 degrees, {0.3, -1} about 17 and
    // {1, -0.4} about 68.
    LimbAngles a{deg(std::atan2(rootDir.x, -rootDir.y)), bend, 0};
    LimbJoints j = solveLimb({}, a, upperLen, lowerLen);
    // The first solve starts at the origin just to find the middle; the second starts at its
    // negative. A tip at {40, -20} has its middle at {20, -10}, so the root moves to {-20, 10} and
    // the tip to {20, -10}.
    const V2 mid = (j.root + j.tip) * 0.5;
    return solveLimb(-mid, a, upperLen, lowerLen);
}

} // namespace

void drawZombieParts(int kind, std::vector<Frame>& out) {
    const ZombieBuild& b = zombieBuild(ZombieKind(kind));
    // Room for the stretched arm plus a margin; for Normal 32 + 30 + 14 + 40 = 116 pixels.
    const int limb = int(b.upperArm + b.forearm + b.handR * 2 + 40);
    out.push_back(
        part(kind, 1, 100, [&](Painter& p) { drawZombieHead(p, b, {.jaw = 0.8, .severed = true}); }));
    out.push_back(part(kind, 2, int(b.spine + b.chestR * 2 + 10), [&](Painter& p) {
        ZombiePose pose;
        pose.hip = {0, 0};
        pose.spine = 0, pose.hunch = b.hunch;
        pose.headOn = pose.armNearOn = false;
        pose.armFarOn = false;
        pose.waistCut = true;
        // Solved here just to find the middle between hip and chest, which the translation moves
        // to the picture's centre. Halving chest.x alone is enough because the hip sits at x = 0.
        // drawZombie must get the same pose, or the torso would be off centre.
        const ZombieJoints j = solveZombie(b, pose);
        cairo_translate(p.cr(), -(j.chest.x * 0.5), -(j.chest.y + j.hip.y) * 0.5);
        drawZombie(p, b, pose, kZombieUpper);
    }));
    out.push_back(part(kind, 3, limb, [&](Painter& p) {
        drawZombieArm(p, b, centred({1, -0.4}, 40, b.upperArm, b.forearm));
    }));
    out.push_back(part(kind, 4, limb, [&](Painter& p) {
        drawZombieArm(p, b, centred({0.3, -1}, 15, b.upperArm, b.forearm));
    }));
    const int leg = int(b.thigh + b.shin + b.footLen + 30);
    out.push_back(part(kind, 5, leg, [&](Painter& p) {
        drawZombieLeg(p, b, centred({0.15, -1}, -25, b.thigh, b.shin));
    }));
    out.push_back(part(kind, 6, leg, [&](Painter& p) {
        drawZombieLeg(p, b, centred({-0.5, -1}, -50, b.thigh, b.shin));
    }));
}

} // namespace assetgen::characters
