/*
 * Runs a blast animation on its base sprite, started by the four-argument Setup, and ends once
 * that sprite has no action left.
 */
#pragma once
// The fireball a grenade leaves behind.
#include "Common/GameObject.h"

namespace engine {
class Animate;
}

class Explosion : public GameObject {
public:
    static Explosion* create();
    ~Explosion() override;

    bool init() override;
    bool Tick(float dt) override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int kind, int layer);

    engine::Animate* explodeAnimation = nullptr; // retained
};
