#pragma once
// Blood drops and splashes, all drawn with one stretched frame. Decoration only: no collision shape.
#include "Common/GameObject.h"

class Blood : public GameObject {
public:
    bool init() override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int z);

    void SetSize(float width, float height);
    void RandomizeSize(float a, float b);
    void RandomizeSpeed(float a, float b);

    engine::Size size{16, 16}; // design units, times the width unit when applied
    float baseSpeed = 0;
    float speed = 0;
    float lifeTimer = 0;
    float groundY = 0;
};

// A drop that falls, lands on its ground line, lies as a stain and fades.
class BloodDrop : public Blood {
public:
    static BloodDrop* create();
    bool init() override;
    bool Tick(float dt) override;
    using Blood::Setup;
    virtual void Setup(engine::Node* parent, int priority, float x, float y, float angle);

    bool IsOnGround() { return GetPositionY() <= groundY; }
    void SetupDirection();

    engine::Vec2 velocity;
    engine::Vec2 defaultDirection{0, 1};
    engine::Vec2 gravity;
    bool isOnGround = false;
};

// A short straight splash that lives a quarter of a second.
class BloodStreak : public Blood {
public:
    static BloodStreak* create();
    bool init() override;
    bool Tick(float dt) override;
    using Blood::Setup;
    virtual void Setup(engine::Node* parent, int priority, float x, float y, float angle);

    engine::Vec2 direction;
};

// A long thin splash under light gravity that vanishes on reaching its ground line.
class BloodStreak2 : public BloodDrop {
public:
    static BloodStreak2* create();
    bool init() override;
    bool Tick(float dt) override;
    using BloodDrop::Setup;
    void Setup(engine::Node* parent, int priority, float x, float y, float angle) override;
};
