/*
 * Draws the player's sprites. For each animation frame a pose is filled in, and each part of the
 * body is painted from it on a canvas of its own, then appended to the caller's vector as a named
 * Frame. The canvases share player space with the origin at their centre, so the parts line up
 * when stacked centre on centre.
 */
#include "characters/Characters.h"
#include "characters/paint/Canvas.h"
#include "characters/player/PlayerDraw.h"
#include "characters/player/PlayerParts.h"

#include <cstdio>
#include <string>

namespace assetgen::characters {

using namespace player;

namespace {

constexpr double kIdleDrop[8] = {0, 1, 2, 3, 4, 3, 2, 1}; // the game bobs the body by the same amounts

// Frame numbers start at 1 and are padded to two digits: "idle", "legs", 3 gives
// player_idle_legs_03.psd.
std::string name(const char* anim, const char* part, int frame) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "player_%s_%s_%02d.psd", anim, part, frame);
    return buf;
}

// Runs draw once before returning, so the lambdas may capture a loop's local pose by reference.
template <typename Draw> void add(std::vector<Frame>& out, std::string n, int w, int h, Draw draw) {
    Canvas c(w, h);
    Painter p(c.cr());
    draw(p);
    out.push_back(c.finish(std::move(n)));
}

// Legs are not part of this set; the idle animation adds its own.
void upperFrames(std::vector<Frame>& out, const char* anim, int frame, const PlayerPose& pose,
                 bool withRight) {
    add(out, name(anim, "body", frame), kFrameSize, kFrameSize, [&](Painter& p) { drawBody(p, pose); });
    add(out, name(anim, "lefthand", frame), kFrameSize, kFrameSize,
        [&](Painter& p) { drawLeftHand(p, pose); });
    if (withRight)
        add(out, name(anim, "righthand", frame), kFrameSize, kFrameSize,
            [&](Painter& p) { drawRightHand(p, pose); });
}

void idleFrames(std::vector<Frame>& out) {
    for (int k = 1; k <= 8; ++k) {
        PlayerPose pose;
        pose.hipDrop = kIdleDrop[k - 1];
        // Half a degree per pixel of drop, negative to tip the face down: frame 5 drops by 4 and
        // nods by -2.
        pose.headNod = -kIdleDrop[k - 1] * 0.5;
        pose.blink = k == 6;
        add(out, name("idle", "legs", k), kLegsWidth, kLegsHeight, [&](Painter& p) { drawLegs(p, pose); });
        upperFrames(out, "idle", k, pose, true);
    }
}

void fireFrames(std::vector<Frame>& out) {
    // The shot kicks the head back; the pump slides back (shell out on 2) and slams home (clack on 3).
    constexpr double pump[5] = {0, 17, 5, 0, 0}, nod[5] = {6, 4, 1, 0, 0};
    // k counts from 1 as in the file names, so the tables are read at k - 1 and need one entry per
    // frame.
    for (int k = 1; k <= 5; ++k) {
        PlayerPose pose;
        pose.pump = pump[k - 1];
        pose.headNod = nod[k - 1];
        upperFrames(out, "fire", k, pose, true);
    }
}

// The hand goes from port to belt to port and ends on the grip. The pump is back by 15 only in
// frame 2, while the hand is at the belt.
void reloadFrames(std::vector<Frame>& out) {
    constexpr RightHand hand[4] = {RightHand::ShellAtPort, RightHand::ShellAtBelt, RightHand::ShellAtPort,
                                   RightHand::Grip};
    constexpr double pump[4] = {0, 15, 0, 0};
    for (int k = 1; k <= 4; ++k) {
        PlayerPose pose;
        pose.right = hand[k - 1];
        pose.pump = pump[k - 1];
        pose.headNod = k < 4 ? -8 : -3; // eyes on the loading port
        upperFrames(out, "reload", k, pose, true);
    }
}

// Yields right-hand pictures alone; no body, left hand or legs are drawn for this animation.
void grenadeFrames(std::vector<Frame>& out) {
    constexpr RightHand hand[3] = {RightHand::GrenadeBack, RightHand::GrenadeUp, RightHand::GrenadeThrown};
    for (int k = 1; k <= 3; ++k) {
        PlayerPose pose;
        pose.right = hand[k - 1];
        add(out, name("grenade", "righthand", k), kFrameSize, kFrameSize,
            [&](Painter& p) { drawRightHand(p, pose); });
    }
}

} // namespace

// Appends without clearing, so frames already in `out` stay in front.
void drawPlayerFrames(std::vector<Frame>& out) {
    idleFrames(out);
    fireFrames(out);
    reloadFrames(out);
    grenadeFrames(out);
    drawPlayerParts(out);
}

} // namespace assetgen::characters
