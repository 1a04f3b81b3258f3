// The blood base and the drop that falls, lands and lies as a stain.
#include "Game/effects/Blood.h"

#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace {
// In front of every depth layer while flying (the layers use 10 to 73); behind them all as a stain.
constexpr int kDropZ = 78;
constexpr int kStainZ = 2;
constexpr float kFadePerSecond = 0.75f;
} // namespace

bool Blood::init() {
    if (!GameObject::init()) return false;
    SetBaseSprite(CreateFrameSprite("fx_bloodstreak.psd"));
    baseSprite->setScale(Wu());
    size = {16, 16};
    return true;
}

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

void Blood::RandomizeSize(float a, float b) {
    const float f = RangeRandom(a, b);
    SetSize(f * size.width, f * size.height);
}

void Blood::RandomizeSpeed(float a, float b) {
    speed = baseSpeed * RangeRandom(a, b);
}

bool Blood::FadeStep(float dt) {
    const float a = ColorByteToFloat(baseSprite->getOpacity()) - kFadePerSecond * dt;
    if (a <= 0) return false;
    baseSprite->setOpacity(ColorFloatToByte(a));
    return true;
}

bool Blood::IsPastSideEdge() {
    const float x = GetPositionX(), halfWidth = GetHalfSizeX();
    return x + halfWidth < 0 || x - halfWidth > DesignWidth();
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
    SetRotation(angle);
    SetupDirection();
}

void BloodDrop::SetupDirection() {
    const float r = DegreesToRadians(GetRotation());
    velocity = GetRotation() == 0 ? defaultDirection : Normalize({std::cos(r), std::sin(r)});
    velocity = velocity * speed;
}

void BloodDrop::TickMove(float dt) {
    velocity += gravity * dt;
    engine::Vec2 p = GetPosition() + velocity * dt;
    if (p.y <= groundY) p.y = groundY;
    SetRotation(WrapDegrees(RadiansToDegrees(std::atan2(-velocity.y, velocity.x))));
    SetPosition(p);
}

bool BloodDrop::Tick(float dt) {
    GameObject::Tick(dt);
    if (IsOnGround()) {
        if (!isOnGround) Land();
        lifeTimer -= dt;
        if (lifeTimer <= 0 && !FadeStep(dt)) return false;
    } else {
        TickMove(dt);
    }
    return !IsPastSideEdge();
}

// A drop that starts below its line is put on it too, so every stain lies where its creator asked.
void BloodDrop::Land() {
    isOnGround = true;
    SetPositionY(groundY);
    parentNode->reorderChild(baseSprite, kStainZ);
}
