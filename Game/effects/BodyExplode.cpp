// The group objects of body explosions and their launch layouts.
#include "Game/effects/BodyExplode.h"

#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

namespace {

struct Offset {
    float dx, dy;
};

constexpr Offset kSpawnOffsets[] = {{15, 70},   {10, 20}, {-26, 35}, {-50, 25}, {28, -45},
                                    {-32, -40}, {-15, 0}, {0, 50},   {15, 30}};
constexpr Offset kSpawn2Offsets[] = {{60, 90}, {25, 35}, {-40, 64}, {-40, 15}, {55, -60}, {-35, -40}};
constexpr Offset kPlayerOffsets[] = {{-20, 50}, {-30, 0},  {-60, -10}, {25, -5}, {-50, -50},
                                     {5, -40},  {10, -30}, {-15, 0},   {0, 50},  {15, 30}};

} // namespace

BodyExplode::~BodyExplode() {
    for (auto* part : parts)
        if (part) part->release();
}

void BodyExplode::Setup(engine::Node* parent, int priority, int layer) {
    GameObject::Setup(parent, priority);
    for (int i = 0; i < partCount; ++i)
        parts[i]->Setup(parent, priority, layer);
}

void BodyExplode::Cleanup() {
    for (int i = 0; i < partCount; ++i)
        parts[i]->Cleanup();
    GameObject::Cleanup();
}

// Ending once every part has faded comes with the body explosions; until then the base behaviour only.
bool BodyExplode::Tick(float dt) {
    return GameObject::Tick(dt);
}

// ---- zombie

ZombieExplode* ZombieExplode::create() {
    return engine::createAutoreleased<ZombieExplode>();
}

bool ZombieExplode::init() {
    if (!BodyExplode::init()) return false;
    partCount = kParts;
    for (int i = 0; i < kParts; ++i) {
        ZombieExplodePart* part = ZombieExplodePart::create();
        if (!part) return false;
        engine::assignRetained(parts[i], static_cast<BodyExplodePart*>(part));
        part->Init(i);
    }
    return true;
}

void ZombieExplode::Setup(engine::Node*, int, int) {
    isBombie = false;
}

void ZombieExplode::Spawn(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
                          EZombieType type) {
    partCount = kParts;
    SetPosition({x, y});
    BodyExplode::Setup(parent, priority, layer);
    const float wu = Wu();
    for (int i = 0; i < partCount; ++i)
        GetPart(i)->Spawn1(x + kSpawnOffsets[i].dx * wu, y + kSpawnOffsets[i].dy * wu, directionX, type);
}

void ZombieExplode::Spawn2(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
                           EZombieType type) {
    partCount = 6;
    SetPosition({x, y});
    BodyExplode::Setup(parent, priority, layer);
    const float wu = Wu();
    for (int i = 0; i < partCount; ++i)
        GetPart(i)->Spawn2(x + kSpawn2Offsets[i].dx * wu, y + kSpawn2Offsets[i].dy * wu, directionX, type);
}

void ZombieExplode::Spawn3(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
                           EZombieType type) {
    partCount = kParts;
    SetPosition({x, y});
    BodyExplode::Setup(parent, priority, layer);
    const float wu = Wu();
    for (int i = 0; i < partCount; ++i)
        GetPart(i)->Spawn3(x + kSpawnOffsets[i].dx * wu, y + kSpawnOffsets[i].dy * wu, directionX, type);
}

void ZombieExplode::SetBombieExplode() {
    isBombie = true;
    for (auto* part : parts)
        if (part && part->baseSprite) part->baseSprite->setColor({255, 178, 178});
}

// ---- player

PlayerExplode* PlayerExplode::create() {
    return engine::createAutoreleased<PlayerExplode>();
}

bool PlayerExplode::init() {
    if (!BodyExplode::init()) return false;
    partCount = kParts;
    for (int i = 0; i < kParts; ++i) {
        PlayerExplodePart* part = PlayerExplodePart::create();
        if (!part) return false;
        engine::assignRetained(parts[i], static_cast<BodyExplodePart*>(part));
        part->Init(i);
    }
    return true;
}

void PlayerExplode::Setup(engine::Node*, int, int) {}

void PlayerExplode::Spawn(engine::Node* parent, int priority, int layer, float x, float y, float directionX) {
    partCount = kParts;
    SetPosition({x, y});
    BodyExplode::Setup(parent, priority, layer);
    const float wu = Wu();
    for (int i = 0; i < partCount; ++i)
        static_cast<PlayerExplodePart*>(parts[i])->Spawn(x + kPlayerOffsets[i].dx * wu,
                                                         y + kPlayerOffsets[i].dy * wu, directionX);
}
