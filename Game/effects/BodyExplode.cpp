// The group objects of body explosions and their launch layouts.
#include "Game/effects/BodyExplode.h"

#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

namespace {

struct Offset {
    float dx, dy;
};

// Design units from the body's centre point; entry i belongs to part i.
constexpr Offset kSpawnOffsets[] = {{15, 70},   {10, 20}, {-26, 35}, {-50, 25}, {28, -45},
                                    {-32, -40}, {-15, 0}, {0, 50},   {15, 30}};
// Six entries only, so this layout launches parts 0 to 5 and leaves out the blood blobs, which
// start at part 6.
constexpr Offset kSpawn2Offsets[] = {{60, 90}, {25, 35}, {-40, 64}, {-40, 15}, {55, -60}, {-35, -40}};
constexpr Offset kPlayerOffsets[] = {{-20, 50}, {-30, 0},  {-60, -10}, {25, -5}, {-50, -50},
                                     {5, -40},  {10, -30}, {-15, 0},   {0, 50},  {15, 30}};

// A new part for each of the group's `count` slots, retained by the group and told its part type.
template <class Part> bool CreateParts(BodyExplode& group, int count) {
    group.partCount = count;
    for (int i = 0; i < count; ++i) {
        Part* part = Part::create();
        if (!part) return false;
        // The retain keeps the part alive after its autorelease, for every later explosion of this
        // group.
        engine::assignRetained(group.parts[i], static_cast<BodyExplodePart*>(part));
        part->Init(i);
    }
    return true;
}

// Places the group at (x, y), sets up one part per offset on `parent` and launches each from its offset.
template <class Part, size_t N, class... Args>
void Burst(BodyExplode& group, engine::Node* parent, int priority, int layer, float x, float y,
           const Offset (&offsets)[N], void (Part::*launch)(float, float, Args...), Args... args) {
    // Guards the array's capacity only. A layout must also have no more entries than the group has
    // created parts, or a null slot would be used.
    static_assert(N <= BodyExplode::kMaxParts);
    // Set before Setup, which loops over this count. After a six-part burst, Tick and Cleanup
    // likewise look at those six alone.
    group.partCount = int(N);
    group.SetPosition({x, y});
    // The qualified call bypasses the derived groups' own Setup overrides, which do not set up any
    // parts.
    group.BodyExplode::Setup(parent, priority, layer);
    const float wu = Wu();
    // Launching comes after Setup, since Setup resets what a launch builds on, such as layer and
    // rotation. With a width unit of 2, offset (15, 70) from (100, 50) starts a part at (130,
    // 190).
    for (size_t i = 0; i < N; ++i)
        (static_cast<Part*>(group.parts[i])->*launch)(x + offsets[i].dx * wu, y + offsets[i].dy * wu,
                                                      args...);
}

} // namespace

// Walks the whole array rather than partCount, because a smaller last burst leaves further
// retained parts beyond that count.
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

// Alive until the last of its parts has faded.
bool BodyExplode::Tick(float) {
    // The parts are only polled here, not advanced; each raises isDone in its own Tick. A group
    // with no parts ends at once.
    for (int i = 0; i < partCount; ++i)
        if (!parts[i]->isDone) return true;
    return false;
}

// ---- zombie

ZombieExplode* ZombieExplode::create() {
    return engine::createAutoreleased<ZombieExplode>();
}

bool ZombieExplode::init() {
    return BodyExplode::init() && CreateParts<ZombieExplodePart>(*this, kParts);
}

// Attaches nothing: the parts are set up when one of the Spawn methods runs.
void ZombieExplode::Setup(engine::Node*, int, int) {
    isBombie = false;
}

void ZombieExplode::Spawn(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
                          EZombieType type) {
    Burst(*this, parent, priority, layer, x, y, kSpawnOffsets, &ZombieExplodePart::Spawn1, directionX, type);
}

void ZombieExplode::Spawn2(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
                           EZombieType type) {
    Burst(*this, parent, priority, layer, x, y, kSpawn2Offsets, &ZombieExplodePart::Spawn2, directionX, type);
}

void ZombieExplode::Spawn3(engine::Node* parent, int priority, int layer, float x, float y, float directionX,
                           EZombieType type) {
    Burst(*this, parent, priority, layer, x, y, kSpawnOffsets, &ZombieExplodePart::Spawn3, directionX, type);
}

// Call this after a Spawn method, because launching a part resets its colour to white. Parts that
// have no sprite yet are skipped.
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
    return BodyExplode::init() && CreateParts<PlayerExplodePart>(*this, kParts);
}

// Deliberately empty of part setup; Spawn reaches BodyExplode::Setup through Burst.
void PlayerExplode::Setup(engine::Node*, int, int) {}

void PlayerExplode::Spawn(engine::Node* parent, int priority, int layer, float x, float y, float directionX) {
    Burst(*this, parent, priority, layer, x, y, kPlayerOffsets, &PlayerExplodePart::Spawn, directionX);
}
