// The flying pieces of a body explosion and how each kind launches them.
#include "Common/Geometry.h"
#include "Game/effects/BodyExplode.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/play/DepthLayers.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

namespace {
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
    groundY = (65 + 5 * float(layer)) * Wu();
    SetRotation(0);
    if (baseSprite) parent->addChild(baseSprite, GetZOrderForLayer(layer));
}

void BodyExplodePart::Cleanup() {
    GameObject::Cleanup();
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
    if (bounceCount == 1) bounceSpeed = (300 + RandomUnit() * (500 - 300)) * Wu();
    const float scale = bounceCount <= 4 ? kBounceScale[bounceCount - 1] : 1.0f;
    velocity = direction * (bounceSpeed * scale);
}

void BodyExplodePart::Rest(float dt) {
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

void BodyExplodePart::SpinAlongFlight() {
    const float spin = RangeRandom(50.0f, 250.0f);
    rotationSpeed = velocity.x > 0 ? spin : -spin;
}

// ---- zombie parts

ZombieExplodePart* ZombieExplodePart::create() {
    return engine::createAutoreleased<ZombieExplodePart>();
}

ZombieExplodePart::~ZombieExplodePart() {
    for (auto* sprite : spritesByZombieType)
        if (sprite) sprite->release();
}

bool ZombieExplodePart::init() {
    if (!BodyExplodePart::init()) return false;
    minSpeed = 500 * Wu();
    maxSpeed = 1000 * Wu();
    return true;
}

void ZombieExplodePart::Init(int type) {
    partType = type;
    for (int k = 0; k < kZombieTypeCount; ++k) {
        const std::string name = partType <= 5 ? FrameName("zombie%d_part%d.psd", k + 1, partType + 1)
                                               : std::string("fx_blooddrop.psd");
        engine::assignRetained(spritesByZombieType[k], CreateFrameSprite(name));
        spritesByZombieType[k]->setScale(Wu());
        spritesByZombieType[k]->setFlipX(true);
    }
}

void ZombieExplodePart::Launch(float x, float y, float directionX, float turn, EZombieType type) {
    zombieType = type;
    SetBaseSprite(spritesByZombieType[type]);
    baseSprite->setColor(engine::kWhite);
    baseSprite->setOpacity(255);
    if (baseSprite->getParent()) baseSprite->removeFromParentAndCleanup(true);
    parentNode->addChild(baseSprite, GetZOrderForLayer(layer));
    launchDirectionX = directionX;
    StartFlight(x, y, 1, 3);
    LaunchDirection(turn);
}

void ZombieExplodePart::Spawn1(float x, float y, float directionX, EZombieType type) {
    spreadAngle = 25;
    minBounces = maxBounces = 0;
    if (!IsBloodBlob()) minBounces = 1, maxBounces = 3;
    Launch(x, y, directionX, 0, type);
    velocity = velocity * DrawSpeed();
    SpinAlongFlight();
}

void ZombieExplodePart::Spawn2(float x, float y, float directionX, EZombieType type) {
    spreadAngle = 25;
    minBounces = maxBounces = 0;
    Launch(x, y, directionX, 25, type);
    velocity = velocity * (0.25f * DrawSpeed());
    float tilt = RangeRandom(0.0f, 45.0f);
    if (lrand48() % 100 > 48) tilt = -tilt;
    SetRotation(tilt);
    rotationSpeed = RangeRandom(100.0f, 200.0f);
    if (lrand48() % 100 > 48) rotationSpeed = -rotationSpeed;
}

void ZombieExplodePart::Spawn3(float x, float y, float directionX, EZombieType type) {
    spreadAngle = 40;
    minBounces = maxBounces = 0;
    if (!IsBloodBlob()) minBounces = 1, maxBounces = 3;
    Launch(x, y, directionX, 0, type);
    velocity = velocity * (2 * DrawSpeed());
    SpinAlongFlight();
}

// ---- player parts

PlayerExplodePart* PlayerExplodePart::create() {
    return engine::createAutoreleased<PlayerExplodePart>();
}

bool PlayerExplodePart::init() {
    if (!BodyExplodePart::init()) return false;
    minSpeed = 300 * Wu();
    maxSpeed = 500 * Wu();
    return true;
}

void PlayerExplodePart::Init(int type) {
    partType = type;
    const std::string name =
        partType <= 6 ? FrameName("player_part%d.psd", partType + 1) : "fx_blooddrop.psd";
    SetBaseSprite(CreateFrameSprite(name));
    baseSprite->setScale(Wu());
    baseSprite->setFlipX(true);
}

void PlayerExplodePart::Cleanup() {
    GameObject::Cleanup(); // the part keeps its one picture
}

void PlayerExplodePart::Spawn(float x, float y, float directionX) {
    baseSprite->setOpacity(255);
    launchDirectionX = directionX;
    if (partType == 0)
        minBounces = 2, maxBounces = 4;
    else
        minBounces = 0, maxBounces = 1;
    spreadAngle = 25;
    StartFlight(x, y, 2, 4);
    LaunchDirection(0);
    velocity = velocity * DrawSpeed();
    SpinAlongFlight();
}
