/*
 * Creates autoreleased sprites from a frame or its name, giving null when there is no frame or
 * initialisation fails.
 */
#include "Game/objects/MySprite.h"

#include "engine/resources/SpriteFrameCache.h"

MySprite* MySprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::instance().spriteFrameByName(name));
}

MySprite* MySprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new MySprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        // Deleted directly, as it is not yet autoreleased.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
