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
    velocity = Normalize({-(n + 5) / 100, 1}) * DrawThrowSpeed();
    parent->addChild(baseSprite, kShellZ);
}

// The shell's flight and bounces come with the shot effects; until then it only spins.
bool ShotgunShell::Tick(float dt) {
    return GameObject::Tick(dt);
}
