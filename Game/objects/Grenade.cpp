#include "Game/objects/Grenade.h"

#include "Game/objects/ObjectSupport.h"
#include "Game/play/PlayLayer.h"
#include "engine/scene/Sprite.h"

Grenade* Grenade::create() {
    return engine::createAutoreleased<Grenade>();
}

bool Grenade::init() {
    if (!GameObject::init()) return false;
    const float wu = Wu();
    SetBaseSprite(CreateFrameSprite("grenade.psd"));
    baseSprite->setScale(wu);
    collisionShapeType = COLLISION_SHAPE_CIRCLE;
    collisionRadius = GetSizeY() * 0.5f;
    minThrowSpeed = 900 * wu;
    maxThrowSpeed = 1000 * wu;
    return true;
}

float Grenade::DrawThrowSpeed() const {
    if (minThrowSpeed == maxThrowSpeed) return minThrowSpeed;
    return minThrowSpeed + RandomUnit() * (maxThrowSpeed - minThrowSpeed);
}

void Grenade::Setup(engine::Node* parent, int priority, int depthLayer) {
    GameObject::Setup(parent, priority);
    isMoving = true;
    layer = depthLayer;
    fuseTime = 1.5f;
    bounceCount = 0;
    rotationSpeed = 150 + 100 * RandomUnit();
    if (RandomNegate()) rotationSpeed = -rotationSpeed;
    gravity = {0, -3000 * Wu()};
    const engine::Vec2 direction = Normalize({0.75f + 0.25f * RandomUnit(), 1.0f});
    velocity = direction * DrawThrowSpeed();
    parent->addChild(baseSprite, PlayLayer::GetZOrderForLayer(layer));
}

// Flight, bounce and the fuse come with throwing; until then a grenade only spins.
bool Grenade::Tick(float dt) {
    return GameObject::Tick(dt);
}
