/*
 * Prepares the blood sprites: init gives each kind its size and base speed, and Setup attaches the
 * picture, restores its opacity and aims it. A drop and the long splash turn their angle into a
 * velocity that already includes the speed, while the short splash keeps a unit direction and its
 * speed apart. Setup resets speed and stretch, so random variation has to be applied after it.
 */
#include "Game/effects/Blood.h"

#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace {
constexpr int kLongStreakZ = 76;
constexpr int kStreakZ = 77;
constexpr int kDropZ = 78;
} // namespace

bool Blood::init() {
    if (!GameObject::init()) return false;
    SetBaseSprite(CreateFrameSprite("fx_bloodstreak.psd"));
    baseSprite->setScale(Wu());
    size = {16, 16};
    return true;
}

// Speed, stretch and ground line all return to their defaults here, so a caller with its own
// ground line sets groundY after this call.
void Blood::Setup(engine::Node* parent, int priority, int z) {
    GameObject::Setup(parent, priority);
    baseSprite->setOpacity(255);
    parent->addChild(baseSprite, z);
    speed = baseSpeed;
    groundY = 0;
    SetSize(size.width, size.height);
}

void Blood::SetSize(float width, float height) {
    const engine::Size& content = baseSprite->getContentSize();
    if (content.width <= 0 || content.height <= 0) return; // no picture to stretch
    const float wu = Wu();
    baseSprite->setScaleX(width / content.width * wu);
    baseSprite->setScaleY(height / content.height * wu);
}

// One factor serves both axes, which keeps the proportions, and it multiplies the stored size, so
// repeated calls do not compound.
void Blood::RandomizeSize(float a, float b) {
    const float f = RangeRandom(a, b);
    SetSize(f * size.width, f * size.height);
}

// A velocity computed earlier keeps the old speed until SetupDirection runs again.
void Blood::RandomizeSpeed(float a, float b) {
    speed = baseSpeed * RangeRandom(a, b);
}

BloodDrop* BloodDrop::create() {
    return engine::createAutoreleased<BloodDrop>();
}

bool BloodDrop::init() {
    if (!Blood::init()) return false;
    baseSpeed = 700 * Wu();
    defaultDirection = {0, 1};
    gravity = {0, -1500 * Wu()};
    return true;
}

void BloodDrop::Setup(engine::Node* parent, int priority, float x, float y, float angle) {
    Blood::Setup(parent, priority, kDropZ);
    lifeTimer = 1.5f + 1.5f * RandomUnit();
    isOnGround = false;
    defaultDirection = {0, 1};
    gravity = {0, -1500 * Wu()};
    SetPosition({x, y});
    // The rotation must be set before SetupDirection, which reads the angle back from it.
    SetRotation(angle);
    SetupDirection();
}

void BloodDrop::SetupDirection() {
    const float r = GetRotation() * 0.017453292f;
    // A rotation of exactly 0 selects the kind's default direction: up for a drop, right for the
    // long splash. Any other angle counts from the x axis, so 90 gives (0, 1).
    velocity = GetRotation() == 0 ? defaultDirection : Normalize({std::cos(r), std::sin(r)});
    velocity = velocity * speed;
}

// Landing, the stain and its fade come with the blood effects; until then the base behaviour only.
bool BloodDrop::Tick(float dt) {
    return GameObject::Tick(dt);
}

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
    const float r = angle * 0.017453292f;
    direction = Normalize({std::cos(r), std::sin(r)});
    SetPosition({x, y});
    // Sprite rotation runs clockwise while the angle runs anticlockwise, hence the negated y: an
    // angle of 30 turns the picture by -30.
    SetRotation(std::atan2(-direction.y, direction.x) * 57.29578f);
}

// The splash's flight comes with the blood effects; until then the base behaviour only.
bool BloodStreak::Tick(float dt) {
    return GameObject::Tick(dt);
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
    // This applies the drop's depth, direction and gravity, so the splash's own values have to
    // follow it.
    BloodDrop::Setup(parent, priority, x, y, angle);
    parent->reorderChild(baseSprite, kLongStreakZ);
    defaultDirection = {1, 0};
    gravity = {0, -300 * Wu()};
    // Repeated because the first pass aimed with the drop's default: at angle 0 the velocity would
    // otherwise point up instead of right.
    SetupDirection();
}

// The splash's flight comes with the blood effects; until then the base behaviour only.
bool BloodStreak2::Tick(float dt) {
    return GameObject::Tick(dt);
}
