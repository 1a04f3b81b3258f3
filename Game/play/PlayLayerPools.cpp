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

#include <type_traits>

namespace {

constexpr int kObjectPriority = -2;

// The tail of the free list (the last one freed comes back first), or a new object retained by the pool.
template <class T> T* TakeFromFreeList(ObjectPool<T>& pool) {
    if (auto* tail = pool.freeList.GetTail()) return pool.freeList.Remove(tail);
    T* object = T::create();
    if (object) object->retain();
    return object;
}

// Removes nodes from the tail, releasing the pool's reference to each object.
template <class T> void DestroyList(List<T*>& list) {
    while (auto* tail = list.GetTail()) {
        if (T* object = list.Remove(tail)) object->release();
    }
}

engine::Vec2 PlayerPosition(GameObject* player) {
    return player ? player->GetPosition() : engine::Vec2{};
}

} // namespace

void PlayLayer::FreeAllObjects() {
    if (m_pPlayer && m_pPlayer->parentNode) m_pPlayer->Cleanup();
    ForEachPool([this](auto& pool) { FreeAllGameObjects(pool.activeList, pool.freeList); });
}

// By dynamic type, in pool order: a BloodStreak2 is tested before the BloodDrop it derives from.
void PlayLayer::MoveToTrash(GameObject* object) {
    // An item that retires without having been collected has flown off the field.
    if (Trace::IsOn())
        if (auto* item = dynamic_cast<Item*>(object); item && !item->isFadingOut) OnItemLost(item);
    bool moved = !object;
    ForEachPool([&](auto& pool) {
        using T = typename std::remove_reference_t<decltype(pool)>::Object;
        if (moved) return;
        if (auto* o = dynamic_cast<T*>(object)) {
            FreeGameObject(o, pool.freeList, pool.activeList);
            moved = true;
        }
    });
}

// Free lists first, then active lists, each in reverse pool order.
void PlayLayer::DestroyPools() {
    ForEachPoolReversed([](auto& pool) { DestroyList(pool.freeList); });
    ForEachPoolReversed([](auto& pool) { DestroyList(pool.activeList); });
    if (m_pPlayer) m_pPlayer->release();
    m_pPlayer = nullptr;
}

// ---- zombies (created by the spawns, PlayLayerSpawning.cpp)

Zombie* PlayLayer::GetZombieFromFreeList() {
    return TakeFromFreeList(m_zombiePool);
}
void PlayLayer::ReleaseZombie(Zombie* o) {
    FreeGameObject(o, m_zombiePool.freeList, m_zombiePool.activeList);
}

// ---- zombie explosions

ZombieExplode* PlayLayer::GetZombieExplodeFromFreeList() {
    return TakeFromFreeList(m_zombieExplodePool);
}

ZombieExplode* PlayLayer::CreateZombieExplode(float x, float y, float directionX, EZombieType type,
                                              int layer) {
    ZombieExplode* o = GetZombieExplodeFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    o->Spawn(this, kObjectPriority, layer, x, y, directionX, type);
    m_zombieExplodePool.activeList.AddBack(o);
    return o;
}

ZombieExplode* PlayLayer::CreateZombieExplode2(float x, float y, float directionX, EZombieType type,
                                               int layer) {
    ZombieExplode* o = GetZombieExplodeFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    o->Spawn2(this, kObjectPriority, layer, x, y, directionX, type);
    m_zombieExplodePool.activeList.AddBack(o);
    return o;
}

ZombieExplode* PlayLayer::CreateZombieExplode3(float x, float y, float directionX, EZombieType type,
                                               int layer) {
    ZombieExplode* o = GetZombieExplodeFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    o->Spawn3(this, kObjectPriority, layer, x, y, directionX, type);
    m_zombieExplodePool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseZombieExplode(ZombieExplode* o) {
    FreeGameObject(o, m_zombieExplodePool.freeList, m_zombieExplodePool.activeList);
}

// ---- zombie heads

ZombieHead* PlayLayer::GetZombieHeadFromFreeList() {
    return TakeFromFreeList(m_zombieHeadPool);
}

ZombieHead* PlayLayer::CreateZombieHead(float x, float y, float rotation, engine::Vec2 direction, int type,
                                        int layer) {
    ZombieHead* o = GetZombieHeadFromFreeList();
    o->Setup(this, kObjectPriority, type, layer);
    o->SetPosition({x, y});
    o->SetDirection(direction);
    o->SetRotation(rotation);
    m_zombieHeadPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseZombieHead(ZombieHead* o) {
    FreeGameObject(o, m_zombieHeadPool.freeList, m_zombieHeadPool.activeList);
}

// ---- the player's explosion

PlayerExplode* PlayLayer::GetPlayerExplodeFromFreeList() {
    return TakeFromFreeList(m_playerExplodePool);
}

PlayerExplode* PlayLayer::CreatePlayerExplode(float x, float y, float directionX) {
    constexpr int kPlayerLayer = 5;
    PlayerExplode* o = GetPlayerExplodeFromFreeList();
    o->Setup(this, kObjectPriority, kPlayerLayer);
    o->Spawn(this, kObjectPriority, kPlayerLayer, x, y, directionX);
    m_playerExplodePool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleasePlayerExplode(PlayerExplode* o) {
    FreeGameObject(o, m_playerExplodePool.freeList, m_playerExplodePool.activeList);
}

// ---- shells and muzzle flashes

ShotgunShell* PlayLayer::GetShotgunShellFromFreeList() {
    return TakeFromFreeList(m_shotgunShellPool);
}

ShotgunShell* PlayLayer::CreateShotgunShell() {
    ShotgunShell* o = GetShotgunShellFromFreeList();
    o->Setup(this, kObjectPriority);
    const engine::Vec2 player = PlayerPosition(m_pPlayer);
    const float wu = Wu();
    o->SetPosition({player.x - 20 * wu, player.y - 20 * wu});
    m_shotgunShellPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseShotgunShell(ShotgunShell* o) {
    FreeGameObject(o, m_shotgunShellPool.freeList, m_shotgunShellPool.activeList);
}

ShotgunFX* PlayLayer::GetShotgunFXFromFreeList() {
    return TakeFromFreeList(m_shotgunFXPool);
}

ShotgunFX* PlayLayer::CreateShotgunFX(float x, float y, float angle) {
    ShotgunFX* o = GetShotgunFXFromFreeList();
    o->Setup(this, kObjectPriority);
    o->SetPosition({x, y});
    o->SetRotation(-angle);
    m_shotgunFXPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseShotgunFX(ShotgunFX* o) {
    FreeGameObject(o, m_shotgunFXPool.freeList, m_shotgunFXPool.activeList);
}

// ---- molehills

Molehill* PlayLayer::GetMolehillFromFreeList() {
    return TakeFromFreeList(m_molehillPool);
}

Molehill* PlayLayer::CreateMolehill(float x, float y, int layer) {
    Molehill* o = GetMolehillFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    o->SetPosition({x, y});
    m_molehillPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseMolehill(Molehill* o) {
    FreeGameObject(o, m_molehillPool.freeList, m_molehillPool.activeList);
}

// ---- pellets and grenades

Bullet* PlayLayer::GetBulletFromFreeList() {
    return TakeFromFreeList(m_bulletPool);
}

Bullet* PlayLayer::CreateBullet(float x, float y) {
    Bullet* o = GetBulletFromFreeList();
    o->Setup(this, kObjectPriority);
    o->SetPosition({x, y});
    m_bulletPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseBullet(Bullet* o) {
    FreeGameObject(o, m_bulletPool.freeList, m_bulletPool.activeList);
}

Grenade* PlayLayer::GetGrenadeFromFreeList() {
    return TakeFromFreeList(m_grenadePool);
}

Grenade* PlayLayer::CreateGrenade(int layer) {
    Grenade* o = GetGrenadeFromFreeList();
    o->Setup(this, kObjectPriority, layer);
    const engine::Vec2 player = PlayerPosition(m_pPlayer);
    const float wu = Wu();
    o->SetPosition({player.x + 40 * wu, player.y + 5 * wu});
    o->groundY = (5 * float(layer) + 45) * wu;
    m_grenadePool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseGrenade(Grenade* o) {
    FreeGameObject(o, m_grenadePool.freeList, m_grenadePool.activeList);
}

// ---- blood

BloodStreak* PlayLayer::GetBloodStreakFromFreeList() {
    return TakeFromFreeList(m_bloodStreakPool);
}

BloodStreak* PlayLayer::CreateBloodStreak(float x, float y, float angle, float size) {
    BloodStreak* o = GetBloodStreakFromFreeList();
    o->Setup(this, kObjectPriority, x, y, angle);
    o->RandomizeSize(size * 0.5f, size);
    o->RandomizeSpeed(0.5f, 1.0f);
    m_bloodStreakPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseBloodStreak(BloodStreak* o) {
    FreeGameObject(o, m_bloodStreakPool.freeList, m_bloodStreakPool.activeList);
}

BloodStreak2* PlayLayer::GetBloodStreak2FromFreeList() {
    return TakeFromFreeList(m_bloodStreak2Pool);
}

BloodStreak2* PlayLayer::CreateBloodStreak2(float x, float y, float angle, float groundY) {
    BloodStreak2* o = GetBloodStreak2FromFreeList();
    o->Setup(this, kObjectPriority, x, y, angle);
    o->groundY = groundY;
    o->RandomizeSize(0.5f, 1.0f);
    o->RandomizeSpeed(0.5f, 1.0f);
    m_bloodStreak2Pool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseBloodStreak2(BloodStreak2* o) {
    FreeGameObject(o, m_bloodStreak2Pool.freeList, m_bloodStreak2Pool.activeList);
}

BloodDrop* PlayLayer::GetBloodDropFromFreeList() {
    return TakeFromFreeList(m_bloodDropPool);
}

BloodDrop* PlayLayer::CreateBloodDrop(float x, float y, float angle, float groundY) {
    BloodDrop* o = GetBloodDropFromFreeList();
    o->Setup(this, kObjectPriority, x, y, angle);
    o->groundY = groundY;
    o->RandomizeSize(0.4f, 1.1f);
    o->RandomizeSpeed(0.5f, 1.0f);
    m_bloodDropPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseBloodDrop(BloodDrop* o) {
    FreeGameObject(o, m_bloodDropPool.freeList, m_bloodDropPool.activeList);
}

// ---- items and explosions

Item* PlayLayer::GetItemFromFreeList() {
    return TakeFromFreeList(m_itemPool);
}

Item* PlayLayer::CreateItem(int kind) {
    Item* o = GetItemFromFreeList();
    o->Setup(this, kObjectPriority, kind);
    o->SetupSpeed(m_wave);
    m_itemPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseItem(Item* o) {
    FreeGameObject(o, m_itemPool.freeList, m_itemPool.activeList);
}

Explosion* PlayLayer::GetExplosionFromFreeList() {
    return TakeFromFreeList(m_explosionPool);
}

Explosion* PlayLayer::CreateExplosion(float x, float y, int kind, int layer) {
    Explosion* o = GetExplosionFromFreeList();
    o->Setup(this, kObjectPriority, kind, layer);
    o->SetPosition({x, y});
    m_explosionPool.activeList.AddBack(o);
    return o;
}

void PlayLayer::ReleaseExplosion(Explosion* o) {
    FreeGameObject(o, m_explosionPool.freeList, m_explosionPool.activeList);
}
