#pragma once
// A sprite whose node-to-parent transform its owner computes and writes (the player's turning parts);
// position, rotation, scale and anchor no longer shape it.
#include "engine/scene/Sprite.h"

class MySprite : public engine::Sprite {
public:
    static MySprite* createWithSpriteFrameName(const std::string& name);
    static MySprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    void SetNodeToParentTransform(const engine::AffineTransform& t) { cachedTransform = t; }
    engine::AffineTransform nodeToParentTransform() override { return cachedTransform; }
};
