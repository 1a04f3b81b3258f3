#include "Game/objects/Molehill.h"

#include "Game/objects/ObjectSupport.h"
#include "Game/play/DepthLayers.h"
#include "engine/scene/Sprite.h"

Molehill* Molehill::create() {
    return engine::createAutoreleased<Molehill>();
}

bool Molehill::init() {
    if (!GameObject::init()) return false;
    SetBaseSprite(CreateFrameSprite("molehill.psd"));
    baseSprite->setScale(Wu());
    baseSprite->setAnchorPoint({0.5f, 0.55f});
    return true;
}

void Molehill::Setup(engine::Node* parent, int priority, int layer) {
    GameObject::Setup(parent, priority);
    growth = 0;
    lifeTime = 7;
    baseSprite->setOpacity(255);
    baseSprite->setScale(0);
    parent->addChild(baseSprite, GetZOrderForLayer(layer) + 5);
}

// Growing and fading come with the rising zombies; until then the base behaviour only.
bool Molehill::Tick(float dt) {
    return GameObject::Tick(dt);
}
