#include "Game/objects/Bullet.h"

#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

namespace {
constexpr int kTrailZ = 74;
constexpr int kPelletZ = 75;
} // namespace

Bullet* Bullet::create() {
    return engine::createAutoreleased<Bullet>();
}

Bullet::~Bullet() {
    if (trailSprite) trailSprite->release();
}

bool Bullet::init() {
    if (!GameObject::init()) return false;
    const float wu = Wu();
    SetBaseSprite(CreateFrameSprite("bullet.psd"));
    baseSprite->setScale(wu);
    engine::assignRetained(trailSprite, CreateFrameSprite("fx_bullet.psd"));
    trailSprite->setScale(wu);
    trailSprite->setAnchorPoint({1.0f, 0.5f});
    speed = 2500 * wu;
    collisionShapeType = COLLISION_SHAPE_CIRCLE;
    collisionRadius = GetSizeX() * 0.5f;
    return true;
}

void Bullet::Setup(engine::Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    baseSprite->setFlipX(false);
    baseSprite->setFlipY(false);
    const long n = lrand48() % 3;
    if (n == 1)
        baseSprite->setFlipY(true);
    else if (n == 2)
        baseSprite->setFlipX(true);
    trailSprite->setFlipY(lrand48() % 2 == 1);
    parent->addChild(trailSprite, kTrailZ);
    parent->addChild(baseSprite, kPelletZ);
}

void Bullet::Cleanup() {
    if (trailSprite->getParent()) trailSprite->removeFromParentAndCleanup(true);
    GameObject::Cleanup();
}

// Flight and leaving the screen come with firing; until then a pellet only has the base behaviour.
bool Bullet::Tick(float dt) {
    return GameObject::Tick(dt);
}

void Bullet::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    trailSprite->setPosition(position);
}
