#pragma once
// A thrown grenade: flies in an arc, bounces once, rests and explodes when its fuse has burnt down.
#include "Common/GameObject.h"

class Grenade : public GameObject {
public:
    static Grenade* create();

    bool init() override;
    bool Tick(float dt) override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int layer);
    // The blast: area damage scoring `scorePerKill` each, the fireball and its sound.
    void Explode(int scorePerKill);
    // Shot in the air: explodes at once and is removed at its next update.
    void Detonate();

    float minThrowSpeed = 0, maxThrowSpeed = 0;
    engine::Vec2 velocity;
    engine::Vec2 gravity;
    float groundY = 0;
    int bounceCount = 0;
    float fuseTime = 0;
    bool isMoving = false;
    int layer = 0;

protected:
    // A throw speed between the two limits.
    float DrawThrowSpeed() const;
    void OnGroundContact(engine::Vec2& p);
};
