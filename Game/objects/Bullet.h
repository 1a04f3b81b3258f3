#pragma once
// One shotgun pellet with the streak it drags behind it.
#include "Common/GameObject.h"

namespace engine {
class Sprite;
}

class Bullet : public GameObject {
public:
    static Bullet* create();
    ~Bullet() override;

    bool init() override;
    void Setup(engine::Node* parent, int priority) override;
    void Cleanup() override;
    bool Tick(float dt) override;
    void OnPositionUpdated() override;
    // Flies along `angle` degrees (0 right, positive up) at the speed scattered by up to 5 %.
    void SetDirection(float angle);

    engine::Sprite* trailSprite = nullptr; // retained
    float speed = 0;
    engine::Vec2 origin;
};
