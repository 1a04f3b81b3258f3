// A severed head on its own: flight and bounces, the roll, lying and fading, and the flashing eyes that
// end in a burst.
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/ZombieHead.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kRollFrictionWu = 25;             // per second, per second
constexpr float kSpinPerRollSpeed = 562.5f / 225; // degrees per second for each unit of speed
constexpr float kBowlingHitAge = 0.5f;            // a flash burst is a bowling kill this soon after a hit
constexpr int kFlashesToBurst = 3;
// Each bounce is slower than the one before.
constexpr float kBounceSpeedFactor[] = {1.0f, 0.8f, 0.7f, 0.6f};

} // namespace

bool ZombieHead::Tick(float dt) {
    GameObject::Tick(dt);
    engine::Vec2 p = position;
    if (hitPoints <= 0) return false; // burst by a pellet since the last frame
    bowlingWindow -= dt;
    timeSinceHit += dt;
    if (IsRollingOnGround()) {
        if (!Roll(p, dt)) return false;
    } else {
        Fly(p, dt);
    }
    SetPosition(p);
    if (p.x < -GetRadius() || p.x > DesignWidth() + GetRadius()) return false;
    if (isFlashing && Flash(dt)) {
        if (bowlingCandidate && timeSinceHit <= kBowlingHitAge)
            if (PlayField* field = GetPlayField()) field->OnZombieHeadBowlingKill(this);
        Explode();
        return false;
    }
    return true;
}

void ZombieHead::Fly(engine::Vec2& p, float dt) {
    velocity += gravity * dt;
    p += velocity * dt;
    if (p.y > groundY) return;
    p.y = groundY;
    OnGroundContact();
}

// Steeply up and slightly forward, every bounce slower; after the last one the head rolls on at a speed
// that grows with how flat it came down.
void ZombieHead::OnGroundContact() {
    ++bounceCount;
    if (IsRollingOnGround()) {
        const engine::Vec2 n = Normalize(velocity);
        SetRollSpeed((25 + std::abs(n.x) * 200) * Wu());
        return;
    }
    const int k = 20 + int(lrand48() % 21);
    if (bounceCount == 1) bounceSpeed = DrawSpeed();
    const int bounce = std::min(bounceCount, int(std::size(kBounceSpeedFactor)));
    velocity =
        Normalize({float(k) / 100 * directionSign, 1}) * (bounceSpeed * kBounceSpeedFactor[bounce - 1]);
}

bool ZombieHead::Roll(engine::Vec2& p, float dt) {
    if (speedX > 0) {
        p.x += speedX * directionSign * dt;
        speedX -= kRollFrictionWu * Wu() * dt;
        if (speedX < 0) {
            speedX = 0;
            rotationSpeed = 0;
        } else {
            SetRollSpeed(speedX);
        }
        return true;
    }
    if (lieTime > 0) {
        lieTime -= dt;
        return true;
    }
    const float opacity = ColorByteToFloat(baseSprite->getOpacity()) - dt;
    if (opacity <= 0) return false;
    baseSprite->setOpacity(ColorFloatToByte(opacity));
    return true;
}

// The spin follows the rolling speed.
void ZombieHead::SetRollSpeed(float speed) {
    speedX = speed;
    rotationSpeed = speed * kSpinPerRollSpeed * directionSign;
}

bool ZombieHead::Flash(float dt) {
    engine::Sprite* eye = headEyeSprites[zombieType];
    float e = ColorByteToFloat(eye->getOpacity()) + dt * flashDirection * flashSpeed;
    if (e < 0) {
        e = 0;
        flashDirection = 1;
        ++flashCycles;
    } else if (e > 1) {
        e = 1;
        flashDirection = -1;
    }
    eye->setOpacity(ColorFloatToByte(e));
    return flashCycles >= kFlashesToBurst;
}
