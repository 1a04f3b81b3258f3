// The play layer's object pools: taking objects from the free lists, setting them up, retiring them and
// emptying the pools between games.
#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"
#include "Game/effects/ShotgunFX.h"
#include "Game/effects/ShotgunShell.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/Explosion.h"
#include "Game/objects/Grenade.h"
#include "Game/objects/Item.h"
#include "Game/objects/Molehill.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"

namespace {

// Each creator takes an object from the pool of its type, sets it up with this layer and the
// shared priority, fills in what the caller chose and activates it last, so that it goes live
// complete. The matching release function hands it back to m_pools. MoveToTrash retires an object
// of whatever kind, while FreeAllObjects and DestroyPools act on all pools and also deal with the
// player, which is held by its own pointer.
constexpr int kObjectPriority = -2;

// Lets the shell and grenade creators work without a player: their offsets then start from a
// default Vec2.
engine::Vec2 PlayerPosition(GameObject* player) {
    return player ? player->GetPosition() : engine::Vec2{};
}

} // namespace

// The player is cleaned up only while it hangs in the scene, and its pointer is kept, so the same
// object can serve the next game. DestroyPools is what gives it up.
void PlayLayer::FreeAllObjects() {
    if (m_pPlayer && m_pPlayer->parentNode) m_pPlayer->Cleanup();
    m_pools.ReleaseAll();
}

// OnItemLost is called only while tracing is on, so no game rule may depend on it. The kind is
// compared before the cast, which is valid for items alone.
void PlayLayer::MoveToTrash(GameObject* object) {
    // An item that retires without having been collected has flown off the field.
    if (Trace::IsOn())
        if (object && object->poolKind == PlayPools::KindIndex<Item>())
            if (auto* item = static_cast<Item*>(object); item->isLost) OnItemLost(item);
    // Reached by every object, traced or not; a lost item has been reported by now, before it goes
    // to the trash.
    m_pools.Trash(object);
}

void PlayLayer::DestroyPools() {
    m_pools.Destroy();
    if (m_pPlayer) m_pPlayer->release();
    // Cleared so that a second call does not release the player twice and the null checks above
    // hold.
    m_pPlayer = nullptr;
}

// ---- zombies (created by the spawns, PlayLayerSpawning.cpp)

Zombie* PlayLayer::GetZombieFromFreeList() {
    // The object comes as the pool hands it out; the spawn that asked for it has to set it up and
    // activate it.
    return m_pools.Take<Zombie>();
}
// CheckWaveEnd waits until this pool's active list is empty, so a zombie that stays on it holds
// the wave open.
void PlayLayer::ReleaseZombie(Zombie* o) {
    m_pools.Release(o);
}

// ---- zombie explosions

ZombieExplode* PlayLayer::GetZombieExplodeFromFreeList() {
    return m_pools.Take<ZombieExplode>();
}

// The three creators differ only in the spawn method they call. Layer and priority go to both
// Setup and the spawn, so a change to one call must be made in the other too.
ZombieExplode* PlayLayer::CreateZombieExplode(float x, float y, float directionX, EZombieType type,
                                              int layer) {
    ZombieExplode* o = GetZombieExplodeFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    o->Spawn(this, kObjectPriority, layer, x, y, directionX, type);
    m_pools.Activate(o);
    return o;
}

// Same steps and same pool as CreateZombieExplode, but with Spawn2.
ZombieExplode* PlayLayer::CreateZombieExplode2(float x, float y, float directionX, EZombieType type,
                                               int layer) {
    ZombieExplode* o = GetZombieExplodeFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    o->Spawn2(this, kObjectPriority, layer, x, y, directionX, type);
    m_pools.Activate(o);
    return o;
}

// The Spawn3 variant, again from the shared pool.
ZombieExplode* PlayLayer::CreateZombieExplode3(float x, float y, float directionX, EZombieType type,
                                               int layer) {
    ZombieExplode* o = GetZombieExplodeFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    o->Spawn3(this, kObjectPriority, layer, x, y, directionX, type);
    m_pools.Activate(o);
    return o;
}

// Takes back the explosions of all three creators, since they share one pool.
void PlayLayer::ReleaseZombieExplode(ZombieExplode* o) {
    m_pools.Release(o);
}

// ---- zombie heads

ZombieHead* PlayLayer::GetZombieHeadFromFreeList() {
    return m_pools.Take<ZombieHead>();
}

// The type is a plain int here, not EZombieType, and stands right before the layer: the compiler
// will not notice the two swapped.
ZombieHead* PlayLayer::CreateZombieHead(float x, float y, float rotation, engine::Vec2 direction, int type,
                                        int layer) {
    ZombieHead* o = GetZombieHeadFromFreeList();
    o->Setup(this, kObjectPriority, type, layer);
    // Position, direction and rotation follow Setup, so nothing it sets can override them.
    o->SetPosition({x, y});
    o->SetDirection(direction);
    o->SetRotation(rotation);
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseZombieHead(ZombieHead* o) {
    m_pools.Release(o);
}

// ---- the player's explosion

PlayerExplode* PlayLayer::GetPlayerExplodeFromFreeList() {
    return m_pools.Take<PlayerExplode>();
}

// Takes no layer: both calls use kPlayerLayer, which keeps the explosion on the player's own
// layer.
PlayerExplode* PlayLayer::CreatePlayerExplode(float x, float y, float directionX) {
    PlayerExplode* o = GetPlayerExplodeFromFreeList();
    o->Setup(this, kObjectPriority, kPlayerLayer);
    o->Spawn(this, kObjectPriority, kPlayerLayer, x, y, directionX);
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleasePlayerExplode(PlayerExplode* o) {
    m_pools.Release(o);
}

// ---- shells and muzzle flashes

ShotgunShell* PlayLayer::GetShotgunShellFromFreeList() {
    return m_pools.Take<ShotgunShell>();
}

ShotgunShell* PlayLayer::CreateShotgunShell() {
    ShotgunShell* o = GetShotgunShellFromFreeList();
    o->Setup(this, kObjectPriority);
    const engine::Vec2 player = PlayerPosition(m_pPlayer);
    const float wu = Wu();
    // Offset from the player in width units, so it scales with the screen: with a unit of 2 and
    // the player at (100, 80) the shell starts at (60, 40).
    o->SetPosition({player.x - 20 * wu, player.y - 20 * wu});
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseShotgunShell(ShotgunShell* o) {
    m_pools.Release(o);
}

ShotgunFX* PlayLayer::GetShotgunFXFromFreeList() {
    return m_pools.Take<ShotgunFX>();
}

ShotgunFX* PlayLayer::CreateShotgunFX(float x, float y, float angle) {
    ShotgunFX* o = GetShotgunFXFromFreeList();
    o->Setup(this, kObjectPriority);
    o->SetPosition({x, y});
    // The sign is turned here, so callers pass their angle unchanged: 30 becomes a rotation of
    // -30.
    o->SetRotation(-angle);
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseShotgunFX(ShotgunFX* o) {
    m_pools.Release(o);
}

// ---- molehills

Molehill* PlayLayer::GetMolehillFromFreeList() {
    return m_pools.Take<Molehill>();
}

// The layer reaches the molehill through Setup alone; the position is used as given and not
// derived from the layer.
Molehill* PlayLayer::CreateMolehill(float x, float y, int layer) {
    Molehill* o = GetMolehillFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    o->SetPosition({x, y});
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseMolehill(Molehill* o) {
    m_pools.Release(o);
}

// ---- pellets and grenades

Bullet* PlayLayer::GetBulletFromFreeList() {
    return m_pools.Take<Bullet>();
}

// The pellet is already active when it is returned, so whatever the caller still sets changes a
// live object.
Bullet* PlayLayer::CreateBullet(float x, float y) {
    Bullet* o = GetBulletFromFreeList();
    o->Setup(this, kObjectPriority);
    o->SetPosition({x, y});
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseBullet(Bullet* o) {
    m_pools.Release(o);
}

Grenade* PlayLayer::GetGrenadeFromFreeList() {
    return m_pools.Take<Grenade>();
}

Grenade* PlayLayer::CreateGrenade(int layer) {
    Grenade* o = GetGrenadeFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    const engine::Vec2 player = PlayerPosition(m_pPlayer);
    const float wu = Wu();
    o->SetPosition({player.x + 40 * wu, player.y + 5 * wu});
    // The ground depends on the layer, not on where the player stands: each layer adds 5 width
    // units, so layer 3 gives 5 * 3 + 45 = 60 units.
    o->groundY = (5 * float(layer) + 45) * wu;
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseGrenade(Grenade* o) {
    m_pools.Release(o);
}

// ---- blood

BloodStreak* PlayLayer::GetBloodStreakFromFreeList() {
    return m_pools.Take<BloodStreak>();
}

BloodStreak* PlayLayer::CreateBloodStreak(float x, float y, float angle, float size) {
    BloodStreak* o = GetBloodStreakFromFreeList();
    o->Setup(this, kObjectPriority, x, y, angle);
    // The size passed is the upper bound and half of it the lower: 0.8 draws from 0.4 to 0.8. It
    // must not be negative, or the bounds would change places.
    o->RandomizeSize(size * 0.5f, size);
    o->RandomizeSpeed(0.5f, 1.0f);
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseBloodStreak(BloodStreak* o) {
    m_pools.Release(o);
}

BloodStreak2* PlayLayer::GetBloodStreak2FromFreeList() {
    return m_pools.Take<BloodStreak2>();
}

BloodStreak2* PlayLayer::CreateBloodStreak2(float x, float y, float angle, float groundY) {
    BloodStreak2* o = GetBloodStreak2FromFreeList();
    o->Setup(this, kObjectPriority, x, y, angle);
    // Set after Setup, so that Setup cannot overwrite it, and before Activate, so that the streak
    // never goes live without its ground.
    o->groundY = groundY;
    o->RandomizeSize(0.5f, 1.0f);
    o->RandomizeSpeed(0.5f, 1.0f);
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseBloodStreak2(BloodStreak2* o) {
    m_pools.Release(o);
}

BloodDrop* PlayLayer::GetBloodDropFromFreeList() {
    return m_pools.Take<BloodDrop>();
}

BloodDrop* PlayLayer::CreateBloodDrop(float x, float y, float angle, float groundY) {
    BloodDrop* o = GetBloodDropFromFreeList();
    o->Setup(this, kObjectPriority, x, y, angle);
    o->groundY = groundY;
    // A wider range than for BloodStreak2, 0.4 to 1.1 against 0.5 to 1; the order of the steps is
    // the same.
    o->RandomizeSize(0.4f, 1.1f);
    o->RandomizeSpeed(0.5f, 1.0f);
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseBloodDrop(BloodDrop* o) {
    m_pools.Release(o);
}

// ---- items and explosions

Item* PlayLayer::GetItemFromFreeList() {
    return m_pools.Take<Item>();
}

// Places nothing itself and asks for no position. ThinkItems calls it through SpawnItem, without
// regard to the cap on zombies.
Item* PlayLayer::CreateItem(int kind) {
    Item* o = GetItemFromFreeList();
    o->Setup(this, kObjectPriority, kind);
    // Uses the wave at the moment of creation, so the counter must be up to date before an item is
    // spawned; a later change of wave does not come back here.
    o->SetupSpeed(m_counters.wave);
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseItem(Item* o) {
    m_pools.Release(o);
}

Explosion* PlayLayer::GetExplosionFromFreeList() {
    return m_pools.Take<Explosion>();
}

// Kind and layer are both plain ints, in the order Setup takes them.
Explosion* PlayLayer::CreateExplosion(float x, float y, int kind, int layer) {
    Explosion* o = GetExplosionFromFreeList();
    o->Setup(this, kObjectPriority, kind, layer);
    o->SetPosition({x, y});
    m_pools.Activate(o);
    return o;
}

void PlayLayer::ReleaseExplosion(Explosion* o) {
    m_pools.Release(o);
}
