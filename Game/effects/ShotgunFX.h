#pragma once
// The muzzle flash of one shot.
#include "Common/GameObject.h"

class ShotgunFX : public GameObject {
public:
    static ShotgunFX* create();
    bool init() override;
    void Setup(engine::Node* parent, int priority) override;
    bool Tick(float dt) override;

    float holdTime = 0;
};
