/*
 * Throws a grenade along an arc, lets it bounce and sets off its blast. Setup draws a fresh throw
 * and resets fuse and bounces, but leaves groundY to the caller. Tick moves the grenade, hands
 * ground contacts to OnGroundContact and burns the fuse in flight and at rest alike. The blast
 * comes from the fuse in Tick or early through Detonate, and both go through Explode.
 */
#include "Game/objects/Grenade.h"

#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/play/DepthLayers.h"
#include "Game/trace/GameTrace.h"
#include "engine/scene/Sprite.h"

Grenade* Grenade::create() {
    return engine::createAutoreleased<Grenade>();
}

bool Grenade::init() {
    if (!GameObject::init()) return false;
    const float wu = Wu();
    SetBaseSprite(CreateFrameSprite("grenade.psd"));
    baseSprite->setScale(wu);
    collisionShapeType = COLLISION_SHAPE_CIRCLE;
    collisionRadius = GetSizeY() * 0.5f;
    minThrowSpeed = 900 * wu;
    maxThrowSpeed = 1000 * wu;
    return true;
}

float Grenade::DrawThrowSpeed() const {
    // Equal limits return at once, without using up a random number.
    if (minThrowSpeed == maxThrowSpeed) return minThrowSpeed;
    return minThrowSpeed + RandomUnit() * (maxThrowSpeed - minThrowSpeed);
}

void Grenade::Setup(engine::Node* parent, int priority, int depthLayer) {
    GameObject::Setup(parent, priority);
    isMoving = true;
    layer = depthLayer;
    fuseTime = 1.5f;
    bounceCount = 0;
    rotationSpeed = 150 + 100 * RandomUnit();
    if (RandomNegate()) rotationSpeed = -rotationSpeed;
    gravity = {0, -3000 * Wu()};
    // The sideways part is 0.75 to 1 against 1 upwards, so the throw climbs at about 53 down to 45
    // degrees.
    const engine::Vec2 direction = Normalize({0.75f + 0.25f * RandomUnit(), 1.0f});
    velocity = direction * DrawThrowSpeed();
    parent->addChild(baseSprite, ::GetZOrderForLayer(layer));
    GameTrace::OnGrenade("thrown");
}

bool Grenade::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    if (isMoving) {
        engine::Vec2 p = position;
        velocity += gravity * dt;
        p += velocity * dt;
        // The contact corrects p itself, so it must come before SetPosition or the grenade would
        // be drawn below the ground.
        if (p.y <= groundY) OnGroundContact(p);
        SetPosition(p);
    }
    fuseTime -= dt;
    if (fuseTime <= 0) {
        // Kills by the burnt-down fuse pass a score of 0, those of a shot grenade 25.
        Explode(0);
        return false;
    }
    return true;
}

// Lands exactly on the ground line; the first contact bounces it forward and up, the second rests it.
void Grenade::OnGroundContact(engine::Vec2& p) {
    p.y = groundY;
    ++bounceCount;
    GameTrace::OnGrenade("bounced");
    GameManager::Instance()->PlaySound("grenade_bounce");
    if (bounceCount > 1) {
        isMoving = false;
        rotationSpeed = 0;
        return;
    }
    float a = 15 * RandomUnit();
    if (RandomNegate()) a = -a;
    // The bounce leaves at about 63 degrees, give or take 15, with three quarters of a newly drawn
    // throw speed: 675 to 750 width units a second.
    velocity = RotateDegrees(Normalize({0.5f, 1.0f}), a) * (0.75f * DrawThrowSpeed());
}

void Grenade::Explode(int scorePerKill) {
    constexpr float kRadiusWu = 200, kMinDamage = 50, kExtraDamage = 300;
    GameTrace::OnGrenade("exploded");
    // With no play field there is neither damage nor fireball, but the sound still plays.
    if (PlayField* field = GameManager::Instance()->GetPlayField()) {
        field->DamageZombiesInRadius(position.x, position.y, kRadiusWu * Wu(), kMinDamage, kExtraDamage,
                                     scorePerKill, nullptr);
        field->CreateExplosion(position.x, position.y, 0, layer);
    }
    GameManager::Instance()->PlaySound("grenade_explode");
}

void Grenade::Detonate() {
    constexpr int kShotScorePerKill = 25;
    removeRequested = true;
    GameTrace::OnGrenade("detonated");
    Explode(kShotScorePerKill);
}
