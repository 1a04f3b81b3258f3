/*
 * Throws a shell up and to the left, then lets it bounce until Tick returns false. Setup draws a
 * new spin and velocity and clears the bounce count, so each throw differs. Every bounce draws its
 * speed afresh, whatever the impact was.
 */
#include "Game/effects/ShotgunShell.h"

#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

namespace {
constexpr int kShellZ = 84;
}

ShotgunShell* ShotgunShell::create() {
    return engine::createAutoreleased<ShotgunShell>();
}

bool ShotgunShell::init() {
    if (!GameObject::init()) return false;
    const float wu = Wu();
    SetBaseSprite(CreateFrameSprite("shotgun_shell.psd"));
    baseSprite->setScale(wu);
    gravity = {0, -1050 * wu};
    minThrowSpeed = 250 * wu;
    maxThrowSpeed = 350 * wu;
    groundY = 45;
    return true;
}

float ShotgunShell::DrawThrowSpeed() const {
    if (minThrowSpeed == maxThrowSpeed) return minThrowSpeed;
    return minThrowSpeed + RandomUnit() * (maxThrowSpeed - minThrowSpeed);
}

void ShotgunShell::Setup(engine::Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    rotationSpeed = 50 + 200 * RandomUnit();
    if (RandomNegate()) rotationSpeed = -rotationSpeed;
    bounceCount = 0;
    gravity = {0, -1050 * Wu()};
    const float n = float(lrand48() % 16);
    // The sideways part is -0.05 to -0.20 against 1 upwards, a lean of about 3 to 11 degrees.
    velocity = Normalize({-(n + 5) / 100, 1}) * DrawThrowSpeed();
    parent->addChild(baseSprite, kShellZ);
}

// Up and backwards, spinning; bounces on its ground line and vanishes on its second or third landing.
bool ShotgunShell::Tick(float dt) {
    engine::Vec2 p = GetPosition();
    velocity += gravity * dt;
    p += velocity * dt;
    if (p.y <= groundY) {
        p.y = groundY;
        ++bounceCount;
        // Drawn anew at each landing as 1 or 2: the first always bounces, the second ends the
        // shell half the time, the third always does.
        const int lastBounce = int(lrand48() % 2) + 1;
        if (bounceCount > lastBounce) return false;
        const float m = float(lrand48() % 21);
        float turn = 15 * RandomUnit();
        if (RandomNegate()) turn = -turn;
        const engine::Vec2 direction = RotateDegrees(Normalize({-(m + 10) / 100, 1}), turn);
        // The second bounce is weaker: a drawn speed of 300 becomes 225.
        velocity = direction * (DrawThrowSpeed() * (bounceCount > 1 ? 0.75f : 1.0f));
    }
    SetPosition(p);
    // Ends the shell once it is more than half its width past the left edge.
    if (GetPositionX() < -(GetSizeX() / 2)) return false;
    return GameObject::Tick(dt);
}
