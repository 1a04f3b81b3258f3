#pragma once
// The mound that pops up under a zombie rising out of the ground; decoration only.
#include "Common/GameObject.h"

class Molehill : public GameObject {
public:
    static Molehill* create();

    bool init() override;
    bool Tick(float dt) override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int layer);

    float growth = 0;
    float lifeTime = 0;
};
