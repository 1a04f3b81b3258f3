// The zombie's and the player's pieces: their pictures and how each launches them.
#include "Common/Geometry.h"
#include "Game/effects/BodyExplode.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/play/DepthLayers.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>
#include <string>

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

// Types 0 to 5 get one picture per zombie type, so type 2 for the first zombie is
// zombie1_part3.psd. Higher types all use the blood drop, still one sprite per zombie type so that
// Launch can index them alike.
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

// Needs Setup first, for parentNode and layer. Velocity comes out as a unit direction, which the
// Spawn methods scale.
void ZombieExplodePart::Launch(float x, float y, float directionX, float turn, EZombieType type) {
    zombieType = type;
    SetBaseSprite(spritesByZombieType[type]);
    // The sprite is reused, so the tint and the faded opacity of an earlier explosion are undone
    // here.
    baseSprite->setColor(engine::kWhite);
    baseSprite->setOpacity(255);
    // A node can have only one parent, and Setup may already have attached this sprite. The
    // reference in spritesByZombieType keeps it alive through the removal.
    if (baseSprite->getParent()) baseSprite->removeFromParentAndCleanup(true);
    parentNode->addChild(baseSprite, GetZOrderForLayer(layer));
    launchDirectionX = directionX;
    StartFlight(x, y, 1, 3);
    LaunchDirection(turn);
}

void ZombieExplodePart::Spawn1(float x, float y, float directionX, EZombieType type) {
    spreadAngle = 25;
    // Blood blobs rest on their first landing; body pieces get one to three bounces.
    minBounces = maxBounces = 0;
    if (!IsBloodBlob()) minBounces = 1, maxBounces = 3;
    Launch(x, y, directionX, 0, type);
    velocity = velocity * DrawSpeed();
    SpinAlongFlight();
}

// A slow tumble: every part rests where it first lands, and a drawn speed of 800 becomes 200. The
// turn of 25 keeps parts away from the plain launch direction, on either side.
void ZombieExplodePart::Spawn2(float x, float y, float directionX, EZombieType type) {
    spreadAngle = 25;
    minBounces = maxBounces = 0;
    Launch(x, y, directionX, 25, type);
    velocity = velocity * (0.25f * DrawSpeed());
    float tilt = RangeRandom(0.0f, 45.0f);
    // Remainders 49 to 99 negate, which is 51 of 100.
    if (lrand48() % 100 > 48) tilt = -tilt;
    SetRotation(tilt);
    rotationSpeed = RangeRandom(100.0f, 200.0f);
    if (lrand48() % 100 > 48) rotationSpeed = -rotationSpeed;
}

// The widest and fastest launch: a spread of 40 and twice the drawn speed, so 800 becomes 1600.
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

// Types 0 to 6 are body pieces, 7 and up blood drops.
void PlayerExplodePart::Init(int type) {
    partType = type;
    const std::string name =
        partType <= 6 ? FrameName("player_part%d.psd", partType + 1) : "fx_blooddrop.psd";
    SetBaseSprite(CreateFrameSprite(name));
    baseSprite->setScale(Wu());
    baseSprite->setFlipX(true);
}

// Skips the base version, which would drop a picture that is loaded only once, in Init.
void PlayerExplodePart::Cleanup() {
    GameObject::Cleanup(); // the part keeps its one picture
}

void PlayerExplodePart::Spawn(float x, float y, float directionX) {
    // The previous fade left the sprite transparent. Setup has already attached it, so no addChild
    // is needed here.
    baseSprite->setOpacity(255);
    launchDirectionX = directionX;
    // Part 0 bounces at least twice; the others rest on their first or second landing.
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
