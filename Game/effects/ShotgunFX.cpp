#include "Game/effects/ShotgunFX.h"

#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

namespace {
constexpr int kFlashZ = 79;
}

ShotgunFX* ShotgunFX::create() {
    return engine::createAutoreleased<ShotgunFX>();
}

bool ShotgunFX::init() {
    if (!GameObject::init()) return false;
    SetBaseSprite(CreateFrameSprite("fx_shotgun.psd"));
    baseSprite->setScale(Wu());
    baseSprite->setAnchorPoint({0.0f, 0.5f});
    return true;
}

void ShotgunFX::Setup(engine::Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    holdTime = 0.05f;
    baseSprite->setOpacity(255);
    baseSprite->setFlipY(lrand48() % 2 == 1);
    parent->addChild(baseSprite, kFlashZ);
}

// The flash's fade comes with the shot effects; until then the base behaviour only.
bool ShotgunFX::Tick(float dt) {
    return GameObject::Tick(dt);
}
