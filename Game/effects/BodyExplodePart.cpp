// A flying piece of a body explosion: its flight, bounces, rest and fade, and the launch helpers its kinds
// share.
#include "Common/Geometry.h"
#include "Game/effects/BodyExplode.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/play/DepthLayers.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

namespace {
// Full opacity fades out in about 1.33 seconds.
constexpr float kFadePerSecond = 0.75f;
} // namespace

bool BodyExplodePart::init() {
    if (!GameObject::init()) return false;
    spreadAngle = 25;
    groundY = 45 * Wu();
    minBounces = 1;
    maxBounces = 3;
    return true;
}

void BodyExplodePart::Setup(engine::Node* parent, int priority, int depthLayer) {
    GameObject::Setup(parent, priority);
    bounceCount = 0;
    gravity = {0, -1050 * Wu()};
    layer = depthLayer;
    // Higher layers rest higher up: layer 2 gives 75 width units. This replaces the value from
    // init.
    groundY = (65 + 5 * float(layer)) * Wu();
    SetRotation(0);
    // A zombie part may have no picture at this point; its launch picks and attaches one.
    if (baseSprite) parent->addChild(baseSprite, GetZOrderForLayer(layer));
}

void BodyExplodePart::Cleanup() {
    GameObject::Cleanup();
    // Drops the picture last. Kinds that need it again must hold their own reference or override
    // this method.
    SetBaseSprite(nullptr);
}

// A part never ends itself: its group ends once every part is done.
bool BodyExplodePart::Tick(float dt) {
    GameObject::Tick(dt);
    if (isFlying)
        Fly(dt);
    else
        Rest(dt);
    return true;
}

void BodyExplodePart::Fly(float dt) {
    velocity += gravity * dt;
    engine::Vec2 p = GetPosition() + velocity * dt;
    if (p.y <= groundY) {
        p.y = groundY;
        ++bounceCount;
        // Redrawn at every landing. With limits 1 and 3 the first landing always bounces and the
        // fourth always rests; with both at 0 the first landing rests. maxBounces must not be
        // below minBounces.
        const int lastBounce = minBounces + int(lrand48() % (maxBounces - minBounces + 1));
        if (bounceCount > lastBounce) {
            rotationSpeed = 0;
            isFlying = false;
        } else {
            Bounce();
        }
    }
    SetPosition(p);
}

// Each bounce is lower than the one before.
void BodyExplodePart::Bounce() {
    static constexpr float kBounceScale[] = {1.0f, 0.8f, 0.7f, 0.6f};
    velocity.y = -velocity.y;
    const engine::Vec2 direction = Normalize(velocity);
    // Drawn once per flight and then scaled, so the impact speed has no influence: 400 gives
    // bounces of 400, 320, 280 and 240.
    if (bounceCount == 1) bounceSpeed = (300 + RandomUnit() * (500 - 300)) * Wu();
    const float scale = bounceCount <= 4 ? kBounceScale[bounceCount - 1] : 1.0f;
    velocity = direction * (bounceSpeed * scale);
}

void BodyExplodePart::Rest(float dt) {
    // The timer was drawn at launch but runs only once the part has landed. Without a sprite there
    // is nothing to fade, and the part is done when the time is up.
    groundTimer -= dt;
    if (groundTimer > 0) return;
    float a = baseSprite ? ColorByteToFloat(baseSprite->getOpacity()) - kFadePerSecond * dt : -1;
    if (a < 0) {
        isDone = true;
        a = 0;
    }
    if (baseSprite) baseSprite->setOpacity(ColorFloatToByte(a));
}

float BodyExplodePart::DrawSpeed() const {
    return minSpeed == maxSpeed ? minSpeed : minSpeed + RandomUnit() * (maxSpeed - minSpeed);
}

// Leaves velocity at unit length, so callers multiply in the speed afterwards. A launchDirectionX
// of 1 starts from 45 degrees; turn 25, spread 25 and a draw of 0.4 then swing it 35 degrees to
// either side.
void BodyExplodePart::LaunchDirection(float turn) {
    const engine::Vec2 d = Normalize({launchDirectionX, 1});
    float a = turn + RandomUnit() * spreadAngle;
    if (RandomNegate()) a = -a;
    velocity = Normalize(RotateDegrees(d, a));
}

void BodyExplodePart::StartFlight(float x, float y, float minGroundTime, float maxGroundTime) {
    groundTimer = RangeRandom(minGroundTime, maxGroundTime);
    isFlying = true;
    isDone = false;
    SetPosition({x, y});
}

// Call this once velocity is set, since its x sign picks the spin direction.
void BodyExplodePart::SpinAlongFlight() {
    const float spin = RangeRandom(50.0f, 250.0f);
    rotationSpeed = velocity.x > 0 ? spin : -spin;
}
