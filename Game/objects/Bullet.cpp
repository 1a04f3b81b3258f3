/*
 * Moves a pellet in a straight line and keeps its streak attached. Setup puts both sprites in the
 * scene, SetDirection then fixes the velocity, and Tick advances the position until the pellet has
 * left the screen, when the play field is told and false is returned. Without a SetDirection after
 * Setup, a reused pellet has no newly drawn velocity.
 */
#include "Game/objects/Bullet.h"

#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr int kTrailZ = 74;
constexpr int kPelletZ = 75;
} // namespace

Bullet* Bullet::create() {
    return engine::createAutoreleased<Bullet>();
}

Bullet::~Bullet() {
    if (trailSprite) trailSprite->release();
}

bool Bullet::init() {
    if (!GameObject::init()) return false;
    const float wu = Wu();
    SetBaseSprite(CreateFrameSprite("bullet.psd"));
    baseSprite->setScale(wu);
    engine::assignRetained(trailSprite, CreateFrameSprite("fx_bullet.psd"));
    trailSprite->setScale(wu);
    // Anchored at the middle of its right end, the streak lies behind the pellet and turns about
    // it.
    trailSprite->setAnchorPoint({1.0f, 0.5f});
    speed = 2500 * wu;
    collisionShapeType = COLLISION_SHAPE_CIRCLE;
    collisionRadius = GetSizeX() * 0.5f;
    return true;
}

void Bullet::Setup(engine::Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    // Flips survive from the previous flight, so both are cleared before one of three looks is
    // drawn: plain, flipped vertically or flipped horizontally.
    baseSprite->setFlipX(false);
    baseSprite->setFlipY(false);
    const long n = lrand48() % 3;
    if (n == 1)
        baseSprite->setFlipY(true);
    else if (n == 2)
        baseSprite->setFlipX(true);
    trailSprite->setFlipY(lrand48() % 2 == 1);
    parent->addChild(trailSprite, kTrailZ);
    parent->addChild(baseSprite, kPelletZ);
}

void Bullet::Cleanup() {
    // Only detached here: the reference taken in init keeps the streak for the next Setup.
    if (trailSprite->getParent()) trailSprite->removeFromParentAndCleanup(true);
    GameObject::Cleanup();
}

void Bullet::SetDirection(float angle) {
    const float r = DegreesToRadians(angle);
    const engine::Vec2 d = Normalize({std::cos(r), std::sin(r)});
    // The factor runs from 0.95 to just under 1.05: with a width unit of 1, 2375 to 2625 units a
    // second.
    const float v = speed * (0.95f + 0.099999964f * RandomUnit());
    const float length = d.length();
    speedX = d.x * v / length;
    speedY = d.y * v / length;
    trailSprite->setRotation(-angle); // the engine turns clockwise
}

// Pellets fly rightwards only, so the right and top edges are the exits; the streak's size is the
// margin so that it has left the screen too.
bool Bullet::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    const float x = position.x + dt * speedX;
    const float y = position.y + dt * speedY;
    SetPosition({x, y});
    const engine::Size trail = trailSprite->getContentSize();
    if (x > DesignWidth() + trail.width * trailSprite->getScaleX() ||
        y > DesignHeight() + trail.height * trailSprite->getScaleY()) {
        if (auto* field = GameManager::Instance()->GetPlayField()) field->OnBulletExitScreen(this);
        return false;
    }
    return true;
}

void Bullet::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    trailSprite->setPosition(position);
}
