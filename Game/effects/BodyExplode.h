#pragma once
// A body blown to pieces: a group object owning a fixed set of parts that fly, bounce, rest and fade.
// The parts are created once with their group and reused by every explosion of it.
#include "Common/GameObject.h"
#include "Game/objects/ZombieTypes.h"

#include <cstdint>

namespace engine {
class Sprite;
}

class BodyExplodePart : public GameObject {
public:
    bool init() override;
    void Cleanup() override;
    bool Tick(float dt) override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int layer);
    virtual void Init(int partType) = 0;

    int partType = 0;
    engine::Vec2 velocity;
    engine::Vec2 gravity;
    float launchDirectionX = 0;
    float spreadAngle = 25;
    float minSpeed = 0, maxSpeed = 0;
    float groundY = 0;
    int layer = 0;
    int16_t bounceCount = 0;
    int16_t minBounces = 1, maxBounces = 3;
    float bounceSpeed = 0;
    float groundTimer = 0;
    bool isFlying = false;
    bool isDone = false;

protected:
    void Fly(float dt);
    void Bounce();
    void Rest(float dt);
    // minSpeed + R (maxSpeed − minSpeed); exactly minSpeed when both are equal.
    float DrawSpeed() const;
    // Direction (launchDirectionX, 1) turned by turn + R × spreadAngle, with a random sign.
    void LaunchDirection(float turn);
    void StartFlight(float x, float y, float minGroundTime, float maxGroundTime);
    void SpinAlongFlight();
};

class ZombieExplodePart : public BodyExplodePart {
public:
    static ZombieExplodePart* create();
    ~ZombieExplodePart() override;
    bool init() override;
    void Init(int partType) override;

    void Spawn1(float x, float y, float directionX, EZombieType type);
    void Spawn2(float x, float y, float directionX, EZombieType type);
    void Spawn3(float x, float y, float directionX, EZombieType type);

    EZombieType zombieType = ZOMBIE_TYPE_NORMAL;
    engine::Sprite* spritesByZombieType[kZombieTypeCount] = {}; // retained

private:
    // Shows the sprite of `type` and starts the flight in direction turn + spread.
    void Launch(float x, float y, float directionX, float turn, EZombieType type);
    bool IsBloodBlob() const { return partType >= 6; }
};

class PlayerExplodePart : public BodyExplodePart {
public:
    static PlayerExplodePart* create();
    bool init() override;
    void Init(int partType) override;
    void Cleanup() override;

    void Spawn(float x, float y, float directionX);
};

class BodyExplode : public GameObject {
public:
    static constexpr int kMaxParts = 10;

    void Cleanup() override;
    bool Tick(float dt) override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int layer);

    ~BodyExplode() override;

    int partCount = 0;
    BodyExplodePart* parts[kMaxParts] = {}; // retained
};

class ZombieExplode : public BodyExplode {
public:
    static constexpr int kParts = 9;
    static ZombieExplode* create();
    bool init() override;
    using BodyExplode::Setup;
    void Setup(engine::Node* parent, int priority, int layer) override;

    void Spawn(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
               EZombieType type);
    void Spawn2(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
                EZombieType type);
    void Spawn3(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
                EZombieType type);
    void SetBombieExplode();

    ZombieExplodePart* GetPart(int i) { return static_cast<ZombieExplodePart*>(parts[i]); }

    bool isBombie = false;
};

class PlayerExplode : public BodyExplode {
public:
    static constexpr int kParts = 10;
    static PlayerExplode* create();
    bool init() override;
    using BodyExplode::Setup;
    void Setup(engine::Node* parent, int priority, int layer) override;

    void Spawn(engine::Node* parent, int priority, int layer, float x, float y, float directionX);
};
