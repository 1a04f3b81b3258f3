#pragma once
// Synthetic screens for the autoplay tests, and the game's side of a shot written out from its rules
// (aim origin, gun limits and pivots, pellet speed, the legs' bob and the spread), so a test can follow
// the pellets of a tap to where they meet a moving zombie.
#include "host/common/autoplay/AutoplayView.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace host::autoplay::fixture {

using engine::Vec2;

// A 1280 x 720 screen in design units: 1365 x 768, the player at the left with a full gun, HUD buttons in
// their corners, nothing on the field.
inline AutoplayView GameView() {
    AutoplayView v;
    v.screen = Screen::Game;
    v.time = 10;
    v.takesTouches = v.playing = true;
    v.designWidth = 768.0f * 16 / 9;
    v.designHeight = 768;
    v.wu = v.designWidth / 1024;
    v.sizeScale = 720.0f / 768;
    v.player = Vec2(130, 200);
    v.gun = {Vec2(-24, -30) * v.wu, Vec2(0, 0), Vec2(-32, 16) * v.wu, Vec2(82, -16) * v.wu};
    v.canFire = v.canReload = v.canThrow = true;
    v.shells = v.shellCapacity = 3;
    v.playerBox = {80, 100, 100, 200};
    v.pauseBox = {1290, 650, 50, 50};
    v.grenadeIcon = {40, 640, 40, 40};
    v.grenadeArea = {35, 635, 100, 50};
    v.resumeBox = {0, 298, 1365, 105};
    return v;
}

// Standing still with the game's zones and its 210 wu column (a circle of 0.4 of it when thrown).
inline ZombieView MakeZombie(const AutoplayView& v, uintptr_t id, Vec2 at,
                             EZombieMotion motion = EZombieMotion::WALKING) {
    ZombieView z;
    z.id = id;
    z.motion = motion;
    z.position = at;
    z.hitHeight = 210 * v.wu;
    if (motion == EZombieMotion::THROWN) z.hitRadius = 0.4f * z.hitHeight;
    z.bodyBottom = -22 * v.wu;
    z.bodyTop = 50 * v.wu;
    z.groundY = at.y;
    return z;
}

inline ZombieView& Add(AutoplayView& v, const ZombieView& z) {
    return v.zombies[size_t(v.zombieCount++)] = z;
}

inline float Radians(float degrees) {
    return degrees * 0.017453292f;
}

inline Vec2 RotateAbout(Vec2 p, Vec2 pivot, float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    const Vec2 d = p - pivot;
    return Vec2(d.x * c - d.y * s, d.x * s + d.y * c) + pivot;
}

// The average pellet of a shot fired by a tap at `tap`: straight, from the muzzle.
struct Pellet {
    Vec2 start, velocity;
    Vec2 At(float t) const { return start + velocity * t; }
    // How far `p` lies from the pellet's line.
    float Off(Vec2 p) const {
        const Vec2 d = velocity * (1 / velocity.length()), r = p - start;
        return std::fabs(d.x * r.y - d.y * r.x);
    }
};

inline Pellet MiddlePellet(const AutoplayView& v, Vec2 tap) {
    const Vec2 o(v.player.x, v.player.y - 25 * v.wu);
    const Vec2 q(std::max(tap.x, o.x), tap.y);
    const float gun = std::clamp(std::atan2(q.y - o.y, q.x - o.x) / Radians(1), -20.0f, 50.0f);
    Vec2 muzzle = RotateAbout(v.gun.muzzleOffset, v.gun.handsPivot, gun / 2);
    muzzle = RotateAbout(muzzle, v.gun.bodyPivot, gun / 2) + v.gun.bodyOffset + v.player;
    // The gun's dip over the legs' eight idle frames, and the spread: 0..5 degrees, upwards 1 time in 50.
    const float bob[] = {0, -1, -2, -3, -4, -3, -2, -1};
    float dip = 0;
    for (float b : bob)
        dip += b / 8;
    for (int a = 0; a <= 5; ++a)
        dip += (49.0f / 50 * -float(a) + 1.0f / 50 * float(a)) / 6;
    const float angle = Radians(gun + dip);
    return {muzzle, Vec2(std::cos(angle), std::sin(angle)) * (2500 * v.wu)};
}

using Path = std::function<Vec2(float)>; // where a zombie is, seconds from now

// A thrown zombie's flight by the game's rule: from `start` to the player's x on a half sine `arc` high.
struct Throw {
    Vec2 start;
    float distance = 0, arc = 0, speed = 0;
    float Phase(float travelled) const { return 3.14159265f * travelled / distance; }
    Vec2 At(float travelled) const {
        return Vec2(start.x - travelled, start.y + std::sin(Phase(travelled)) * arc);
    }
    // As a zombie `travelled` along it shows in a view, moving as it does there.
    ZombieView Seen(const AutoplayView& v, uintptr_t id, float travelled) const {
        ZombieView z = MakeZombie(v, id, At(travelled), EZombieMotion::THROWN);
        const float w = 3.14159265f * speed / distance;
        z.velocity = Vec2(-speed, std::cos(Phase(travelled)) * arc * w);
        z.acceleration = Vec2(0, -std::sin(Phase(travelled)) * arc * w * w);
        return z;
    }
};

// When the pellet reaches the zombie's x (the zombie moving meanwhile), within two seconds; -1 if never.
inline float Meet(const Pellet& pellet, const Path& path) {
    float low = 0, high = 2;
    if (pellet.At(high).x < path(high).x) return -1;
    for (int i = 0; i < 60; ++i) {
        const float mid = (low + high) / 2;
        (pellet.At(mid).x < path(mid).x ? low : high) = mid;
    }
    return high;
}

} // namespace host::autoplay::fixture
