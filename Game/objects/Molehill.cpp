/*
 * Grows a mound from nothing, holds it and fades it away, with growth, lifeTime and the sprite's
 * opacity marking the three phases in turn.
 */
#include "Game/objects/Molehill.h"

#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/play/DepthLayers.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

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
    // Opacity is restored because the last fade leaves it low.
    baseSprite->setOpacity(255);
    baseSprite->setScale(0);
    parent->addChild(baseSprite, GetZOrderForLayer(layer) + 5);
}

// Pops up in 0.2 s, stands for lifeTime, then fades out in about a second.
bool Molehill::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    if (growth < 1) {
        growth = std::min(growth + 5 * dt, 1.0f);
        baseSprite->setScale(Wu() * growth);
        // Returning here keeps lifeTime untouched until the mound is full size. At a dt of 0.05
        // growth gains 0.25 per tick, so four ticks fill it.
        return true;
    }
    lifeTime -= dt;
    if (lifeTime > 0) return true;
    const float a = ColorByteToFloat(baseSprite->getOpacity()) - dt;
    if (a <= 0) return false;
    baseSprite->setOpacity(ColorFloatToByte(a));
    return true;
}
