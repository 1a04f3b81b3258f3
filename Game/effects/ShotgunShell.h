#pragma once
// A spent shell thrown out by the pump action.
#include "Common/GameObject.h"

class ShotgunShell : public GameObject {
public:
    static ShotgunShell* create();
    bool init() override;
    void Setup(engine::Node* parent, int priority) override;
    bool Tick(float dt) override;

    engine::Vec2 velocity;
    engine::Vec2 gravity;
    float minThrowSpeed = 0, maxThrowSpeed = 0;
    float groundY = 45; // design units on every screen
    int bounceCount = 0;

protected:
    float DrawThrowSpeed() const;
};
