#include "host/common/autoplay/AutoplayLead.h"

#include "host/common/autoplay/AutoplayGun.h"

#include <algorithm>

namespace host::autoplay {

using engine::Vec2;

namespace {

// The target moves slower than the pellets, so each round brings the meeting point closer.
constexpr int kLeadRounds = 6;
// Down before the pellets get there: this far up the upper half of the column it will stand in, where
// the raised columns of its first landing frames reach down to.
constexpr float kLandingAim = 0.85f;

Vec2 Predict(const ZombieView& z, float t) {
    return z.position + z.velocity * t + z.acceleration * (t * t / 2);
}

// Between the column it shows now and the one it will stand in once landed.
Vec2 LandingPoint(const ZombieView& z, Vec2 p, float aimHeight) {
    const float half = z.hitHeight / 2;
    const float low = std::max(z.hitRise, 0.0f) - half, high = std::min(z.hitRise, 0.0f) + half;
    return Vec2(p.x, p.y + low + aimHeight * std::max(high - low, 0.0f));
}

bool OnField(const AutoplayView& view, Vec2 p) {
    return p.x > 0 && p.x < view.designWidth && p.y > 0 && p.y < view.designHeight;
}

} // namespace

bool AutoplayLead::Hittable(const ZombieView& z) {
    if (z.motion == EZombieMotion::DEAD || z.motion == EZombieMotion::WAITING) return false;
    return z.motion == EZombieMotion::THROWN ? z.hitRadius > 0 : z.hitHeight > 0;
}

Vec2 AutoplayLead::AimPoint(const ZombieView& z, float t, float aimHeight) {
    const Vec2 p = Predict(z, t);
    const float middleHalf = (aimHeight - 0.5f) * z.hitHeight / 2;
    switch (z.motion) {
    case EZombieMotion::THROWN:
        return p;
    case EZombieMotion::AIRBORNE:
        if (p.y <= z.touchdownY) return Vec2(p.x, z.groundY + kLandingAim * z.hitHeight / 2);
        return Vec2(p.x, p.y + z.hitRise + middleHalf);
    case EZombieMotion::LANDING:
        return LandingPoint(z, p, aimHeight);
    case EZombieMotion::RISING:
        return Vec2(p.x, p.y + middleHalf);
    default:
        return Vec2(p.x, p.y + z.bodyBottom + aimHeight * (z.bodyTop - z.bodyBottom));
    }
}

bool AutoplayLead::Lead(const AutoplayView& view, const ZombieView& z, float aimHeight, Shot& shot) {
    if (!Hittable(z) || !OnField(view, z.position)) return false; // nobody shoots at what is not shown
    Vec2 target = AimPoint(z, 0, aimHeight);
    float arrival = 0;
    for (int round = 0; round < kLeadRounds; ++round) {
        arrival = AutoplayGun::FlightTime(view, AutoplayGun::Through(view, target).muzzle, target);
        target = AimPoint(z, arrival, aimHeight);
    }
    const GunAim aim = AutoplayGun::Through(view, target);
    if (aim.degrees < AutoplayGun::kMinDegrees || aim.degrees > AutoplayGun::kMaxDegrees) return false;
    if (target.x <= aim.muzzle.x || !OnField(view, target)) return false;
    shot = {AutoplayGun::TapFor(view, aim.degrees, target.x), target, aim.degrees, arrival};
    return true;
}

float AutoplayLead::ReachTime(const AutoplayView& view, const ZombieView& z) {
    const float ahead = std::max(z.position.x - view.player.x, 0.0f);
    return ahead / std::max(-z.velocity.x, kSlowestWu * view.wu);
}

} // namespace host::autoplay
