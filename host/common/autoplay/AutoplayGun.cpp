#include "host/common/autoplay/AutoplayGun.h"

#include <cmath>

namespace host::autoplay {

using engine::Vec2;

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kAimOriginDropWu = 25;

// About `pivot`, counter-clockwise for positive degrees.
Vec2 RotateAbout(Vec2 p, Vec2 pivot, float degrees) {
    const float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
    const Vec2 d = p - pivot;
    return Vec2(d.x * c - d.y * s, d.x * s + d.y * c) + pivot;
}

float DegreesOf(Vec2 v) {
    return std::atan2(v.y, v.x) / kRadiansPerDegree;
}

Vec2 AimOrigin(const AutoplayView& view) {
    return Vec2(view.player.x, view.player.y - kAimOriginDropWu * view.wu);
}

} // namespace

// Body and hands each take half of the angle.
Vec2 AutoplayGun::Muzzle(const AutoplayView& view, float degrees) {
    const GunView& gun = view.gun;
    Vec2 m = RotateAbout(gun.muzzleOffset, gun.handsPivot, degrees / 2);
    m = RotateAbout(m, gun.bodyPivot, degrees / 2);
    return m + gun.bodyOffset + view.player;
}

// The muzzle moves only a little as the gun turns, so a few rounds settle the angle.
GunAim AutoplayGun::Through(const AutoplayView& view, Vec2 point) {
    GunAim aim;
    aim.degrees = DegreesOf(point - AimOrigin(view)) + kShotDropDegrees;
    for (int round = 0; round < 4; ++round) {
        aim.muzzle = Muzzle(view, aim.degrees);
        aim.degrees = DegreesOf(point - aim.muzzle) + kShotDropDegrees;
    }
    aim.muzzle = Muzzle(view, aim.degrees);
    return aim;
}

Vec2 AutoplayGun::TapFor(const AutoplayView& view, float degrees, float x) {
    const Vec2 o = AimOrigin(view);
    return Vec2(x, o.y + (x - o.x) * std::tan(degrees * kRadiansPerDegree));
}

float AutoplayGun::FlightTime(const AutoplayView& view, Vec2 from, Vec2 to) {
    return (to - from).length() / (kPelletSpeedWu * view.wu);
}

} // namespace host::autoplay
