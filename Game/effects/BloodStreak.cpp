// The two splashes: the short straight one and the long one that falls onto its line.
#include "Common/Geometry.h"
#include "Game/effects/Blood.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace {
constexpr int kLongStreakZ = 76;
constexpr int kStreakZ = 77;
} // namespace

BloodStreak* BloodStreak::create() {
    return engine::createAutoreleased<BloodStreak>();
}

bool BloodStreak::init() {
    if (!Blood::init()) return false;
    baseSpeed = 1250 * Wu();
    size = {40, 12};
    return true;
}

void BloodStreak::Setup(engine::Node* parent, int priority, float x, float y, float angle) {
    Blood::Setup(parent, priority, kStreakZ);
    lifeTimer = 0.25f;
    const float r = DegreesToRadians(angle);
    direction = Normalize({std::cos(r), std::sin(r)});
    SetPosition({x, y});
    SetRotation(RadiansToDegrees(std::atan2(-direction.y, direction.x)));
}

// Straight along its direction, no gravity and no fade.
bool BloodStreak::Tick(float dt) {
    GameObject::Tick(dt);
    lifeTimer -= dt;
    if (lifeTimer <= 0) return false;
    SetPosition(GetPosition() + direction * (speed * dt));
    return true;
}

BloodStreak2* BloodStreak2::create() {
    return engine::createAutoreleased<BloodStreak2>();
}

bool BloodStreak2::init() {
    if (!BloodDrop::init()) return false;
    baseSpeed = 1000 * Wu();
    size = {50, 12};
    defaultDirection = {1, 0};
    gravity = {0, -300 * Wu()};
    return true;
}

void BloodStreak2::Setup(engine::Node* parent, int priority, float x, float y, float angle) {
    BloodDrop::Setup(parent, priority, x, y, angle);
    parent->reorderChild(baseSprite, kLongStreakZ);
    defaultDirection = {1, 0};
    gravity = {0, -300 * Wu()};
    SetupDirection();
}

// Two motion steps a frame in the air; gone the moment it reaches its line, leaving no stain.
bool BloodStreak2::Tick(float dt) {
    BloodDrop::Tick(dt);
    if (IsOnGround()) return false;
    TickMove(dt);
    return !IsPastSideEdge() && GetPositionY() <= DesignHeight() + GetHalfSizeY();
}
