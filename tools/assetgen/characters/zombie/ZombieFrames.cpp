/*
 * Renders the full set of pictures for one zombie kind and appends them to the caller's vector.
 * drawZombieFrames bundles the build, the kind number and that vector in a Sheet, and each
 * animation function loops over its frames, asks for a pose and passes it to the Sheet. Sheet::add
 * gives every picture a fresh canvas, runs the drawing callback on it and stores the finished
 * frame. Pictures therefore come out in the order of the calls, with the loose body parts last.
 */
#include "characters/zombie/ZombieFrames.h"

#include "characters/Characters.h"
#include "characters/paint/Canvas.h"
#include "characters/zombie/ZombieDraw.h"
#include "characters/zombie/ZombieHead.h"
#include "characters/zombie/ZombieParts.h"
#include "characters/zombie/ZombiePoses.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen::characters {

namespace {

// Kind 2, "walk_lower", frame 3 gives zombie2_walk_lower_03.psd. A name longer than 63 characters
// would be cut by snprintf.
std::string frameName(int kind, const char* anim, int frame) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "zombie%d_%s_%02d.psd", kind, anim, frame);
    return buf;
}

std::string frameName(int kind, const char* what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "zombie%d_%s.psd", kind, what);
    return buf;
}

// Holds references to the build and the output vector, so both must outlive it.
struct Sheet {
    const ZombieBuild& build;
    int kind;
    std::vector<Frame>& out;

    // The callback runs before add returns, which is why callers can capture locals such as the
    // pose by reference.
    template <typename Draw> void add(std::string name, int w, int h, V2 origin, Draw draw) {
        Canvas c(w, h, origin);
        Painter p(c.cr());
        draw(p);
        out.push_back(c.finish(std::move(name)));
    }
    void pose(std::string name, const ZombiePose& pose, unsigned layers, bool lit = false) {
        add(std::move(name), zombieFrameWidth(build.kind), kZombieFrameHeight, {},
            [&](Painter& p) { drawZombie(p, build, pose, layers, lit); });
    }
};

void walkFrames(Sheet& s) {
    // Phases run from 0 to 12/13; a step at phase 1 would show the first pose twice when the cycle
    // loops. Legs and upper body share one pose per step, so the two layers fit together.
    for (int k = 0; k < 13; ++k) {
        const ZombiePose pose = walkPose(s.build, k / 13.0);
        s.pose(frameName(s.kind, "walk_lower", k + 1), pose, kZombieLegs);
        s.pose(frameName(s.kind, "walk_upper", k + 1), pose, kZombieUpper);
        if (k == 0) s.pose(frameName(s.kind, "walk_upper_01_eye"), pose, kZombieEyes);
    }
}

void hitFrames(Sheet& s) {
    for (int v = 1; v <= 2; ++v)
        for (int f = 1; f <= 2; ++f) {
            const std::string anim = "hit" + std::to_string(v);
            s.pose(frameName(s.kind, anim.c_str(), f), hitPose(s.build, v, f), kZombieUpper);
        }
}

// How far from its centre a severed head reaches when drawn at body size.
double headReach(const ZombieBuild& b) {
    // The jaw and severed neck match those in headFrames, so the measured shape is the one drawn
    // there.
    constexpr int size = 160;
    Canvas c(size, size, {}, 1); // measured at 1, so the head's size is the same at every scale
    Painter p(c.cr());
    drawZombieHead(p, b, {.jaw = 0.5, .lit = true, .severed = true});
    const Frame f = c.finish({});
    // Distances go from the canvas middle to pixel centres, hence the added 0.5; any pixel that is
    // not fully transparent counts.
    double reach = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((f.argb[size_t(y) * size + x] >> 24) > 0)
                reach = std::max(reach, std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0));
    return reach;
}

void headFrames(Sheet& s) {
    // A little larger than on the body, so a flying head reads at a glance and fills its hit circle.
    const double scale = std::min(1.2, 44.0 / headReach(s.build));
    // Both heads use one scale, so the lit one lies exactly over the plain one. The scale keeps
    // the reach within 44 of the 50 units from centre to edge: a reach of 40 gives 1.1, while 30
    // would give 1.47 and is held at 1.2.
    for (bool lit : {false, true})
        s.add(frameName(s.kind, lit ? "head_eye" : "head"), 100, 100, {}, [&](Painter& p) {
            cairo_scale(p.cr(), scale, scale);
            drawZombieHead(p, s.build, {.jaw = 0.5, .lit = lit, .severed = true});
        });
    s.pose(frameName(s.kind, "rising"), risingPose(s.build), kZombieWhole);
}

void deathFrames(Sheet& s) {
    const int w = zombieDeathFrameWidth(s.build.kind);
    for (int d = 1; d <= 7; ++d) {
        const V2 o = deathOrigin(d);
        // The picture's side edges in character space, 3 units inside. With w = 304 and o.x = 20
        // the room is -169 to 129. The same o must go to add below, or these limits would not
        // match the canvas.
        const double x0 = -w / 2.0 - o.x + 3, x1 = w / 2.0 - o.x - 3;
        const std::string anim = "death" + std::to_string(d);
        for (int f = 1; f <= kDeathFrames[d - 1]; ++f) {
            const ZombiePose pose = deathPose(s.build, d, f, x0, x1);
            s.add(frameName(s.kind, anim.c_str(), f), w, kZombieFrameHeight, o,
                  [&](Painter& p) { drawZombie(p, s.build, pose, kZombieWhole); });
        }
    }
}

void throwFrames(Sheet& s) {
    for (int v = 1; v <= 4; ++v) {
        const std::string anim = "throw" + std::to_string(v);
        for (int f = 1; f <= kThrowFrames[v - 1]; ++f)
            s.pose(frameName(s.kind, anim.c_str(), f), throwPose(s.build, v, f), kZombieWhole);
    }
}

void fallingFrames(Sheet& s) {
    const int w = zombieFrameWidth(s.build.kind);
    for (int f = 1; f <= 8; ++f) {
        const ZombiePose pose = fallingPose(s.build, f);
        // Only the first frame has the normal height; the landing frames use the taller canvas,
        // and fallingOrigin supplies the matching offset for each.
        s.add(frameName(s.kind, "falling", f), w, f == 1 ? kZombieFrameHeight : kFallingFrameHeight,
              fallingOrigin(f), [&](Painter& p) { drawZombie(p, s.build, pose, kZombieWhole); });
    }
}

} // namespace

int zombieFrameWidth(ZombieKind kind) {
    switch (kind) {
    case ZombieKind::Fast:
        return 216;
    case ZombieKind::Tough:
        return 288;
    // Normal takes this width, and so does any value outside the enum.
    default:
        return 240;
    }
}

void drawZombieFrames(int kind, std::vector<Frame>& out) {
    // The number is cast without a check, so kind has to be a ZombieKind value, 1 to 3.
    Sheet s{zombieBuild(ZombieKind(kind)), kind, out};
    walkFrames(s);
    hitFrames(s);
    throwFrames(s);
    fallingFrames(s);
    deathFrames(s);
    headFrames(s);
    drawZombieParts(kind, out);
}

} // namespace assetgen::characters
