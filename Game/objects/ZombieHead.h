#pragma once
// A severed zombie head: flies, bounces, rolls, can be juggled by shots and bursts.
#include "Common/GameObject.h"
#include "Game/objects/ZombieTypes.h"

namespace engine {
class Sprite;
}
class PlayField;

class ZombieHead : public GameObject {
public:
    static ZombieHead* create();
    ~ZombieHead() override;

    bool init() override;
    bool Tick(float dt) override;
    void Cleanup() override;
    void OnPositionUpdated() override;
    void OnRotationUpdated() override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int type, int layer);

    void SetDirection(const engine::Vec2& direction);
    void SetLayer(int layer);
    void SetFacingBackward(bool backward);
    // A pellet's hit at `point`: knocks the head about, and bursts it once its hit points are gone.
    void TakeDamage(engine::Vec2 point);
    // The burst: the kill, the sound and blood all round, then the play layer's blast.
    void Explode();
    static float GetRadius();

    bool IsOnGround() { return position.y <= groundY; }
    bool IsRollingOnGround() const { return bounceCount > maxBounces; }
    bool IsFadingOut() const { return lieTime <= 0; }
    // Rolling speed along the ground, kept in the base's speedX.
    float GetRollSpeed() const { return speedX; }

    EZombieType zombieType = ZOMBIE_TYPE_NORMAL;
    int layer = 0;
    float lieTime = 0;
    // 1 for right, -1 for left; bounces, roll and spin all follow it.
    float directionSign = 1;
    engine::Vec2 velocity;
    engine::Vec2 gravity;
    float minSpeed = 0, maxSpeed = 0;
    float groundY = 0;
    int bounceCount = 0;
    int maxBounces = 1;
    // Drawn at the first ground contact; later bounces take a fraction of it, such as 0.8 for the
    // second.
    float bounceSpeed = 0;
    float timeSinceHit = 0;
    float flashSpeed = 0;
    int flashCycles = 0;
    float flashDirection = 1;
    float hitPoints = 0, maxHitPoints = 0;
    bool facingBackward = false;
    bool isFlashing = false;
    float bowlingWindow = 1;
    bool bowlingCandidate = true;
    engine::Sprite* headSprites[kZombieTypeCount] = {};    // retained
    engine::Sprite* headEyeSprites[kZombieTypeCount] = {}; // retained

private:
    float DrawSpeed() const;
    PlayField* GetPlayField();
    // Flight under gravity with the bounces; the last ground contact starts the roll.
    void Fly(engine::Vec2& p, float dt);
    void OnGroundContact();
    // Rolling, then lying, then fading; false once faded out.
    bool Roll(engine::Vec2& p, float dt);
    void SetRollSpeed(float speed);
    // True once the eyes have flashed three times.
    bool Flash(float dt);
    void StartFlashing();
    void Bleed(engine::Vec2 away);
    void PushAlongGround();
    void Juggle(engine::Vec2 away);
};
