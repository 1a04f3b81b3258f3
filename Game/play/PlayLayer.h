#pragma once
// The gameplay layer of the game scene. It lives for the whole run, so a game left for the menus
// survives there.
#include "Common/GameLayer.h"
#include "Game/objects/ZombieTypes.h"
#include "Game/play/ObjectPool.h"

namespace engine {
class Sprite;
}
class BloodDrop;
class BloodStreak;
class BloodStreak2;
class Bullet;
class Explosion;
class GameObject;
class Grenade;
class Item;
class Molehill;
class Player;
class PlayerExplode;
class ShotgunFX;
class ShotgunShell;
class Zombie;
class ZombieExplode;
class ZombieHead;

class PlayLayer : public GameLayer {
public:
    static PlayLayer* create();
    bool init() override;
    ~PlayLayer() override;

    bool IsGamePaused();
    // Retires an object from inside its own update.
    // By the object's kind, into its pool; objects of other kinds are ignored.
    void MoveToTrash(GameObject* object);

    // ---- object pools, always handled in this order
    static int GetZOrderForLayer(int layer) { return 73 - 7 * layer; }

    Zombie* GetZombieFromFreeList();
    void ReleaseZombie(Zombie* object);
    ZombieExplode* GetZombieExplodeFromFreeList();
    ZombieExplode* CreateZombieExplode(float x, float y, float directionX, EZombieType type, int layer);
    ZombieExplode* CreateZombieExplode2(float x, float y, float directionX, EZombieType type, int layer);
    ZombieExplode* CreateZombieExplode3(float x, float y, float directionX, EZombieType type, int layer);
    void ReleaseZombieExplode(ZombieExplode* object);
    ZombieHead* GetZombieHeadFromFreeList();
    ZombieHead* CreateZombieHead(float x, float y, float rotation, engine::Vec2 direction, int type, int layer);
    void ReleaseZombieHead(ZombieHead* object);
    PlayerExplode* GetPlayerExplodeFromFreeList();
    PlayerExplode* CreatePlayerExplode(float x, float y, float directionX);
    void ReleasePlayerExplode(PlayerExplode* object);
    ShotgunShell* GetShotgunShellFromFreeList();
    ShotgunShell* CreateShotgunShell();
    void ReleaseShotgunShell(ShotgunShell* object);
    ShotgunFX* GetShotgunFXFromFreeList();
    ShotgunFX* CreateShotgunFX(float x, float y, float angle);
    void ReleaseShotgunFX(ShotgunFX* object);
    Molehill* GetMolehillFromFreeList();
    Molehill* CreateMolehill(float x, float y, int layer);
    void ReleaseMolehill(Molehill* object);
    Bullet* GetBulletFromFreeList();
    Bullet* CreateBullet(float x, float y);
    void ReleaseBullet(Bullet* object);
    Grenade* GetGrenadeFromFreeList();
    Grenade* CreateGrenade(int layer);
    void ReleaseGrenade(Grenade* object);
    BloodStreak* GetBloodStreakFromFreeList();
    BloodStreak* CreateBloodStreak(float x, float y, float angle, float size);
    void ReleaseBloodStreak(BloodStreak* object);
    BloodStreak2* GetBloodStreak2FromFreeList();
    BloodStreak2* CreateBloodStreak2(float x, float y, float angle, float groundY);
    void ReleaseBloodStreak2(BloodStreak2* object);
    BloodDrop* GetBloodDropFromFreeList();
    BloodDrop* CreateBloodDrop(float x, float y, float angle, float groundY);
    void ReleaseBloodDrop(BloodDrop* object);
    Item* GetItemFromFreeList();
    Item* CreateItem(int kind);
    void ReleaseItem(Item* object);
    Explosion* GetExplosionFromFreeList();
    Explosion* CreateExplosion(float x, float y, int kind, int layer);
    void ReleaseExplosion(Explosion* object);

    // Cleans `object` up and moves it from the active to the free list (lists unchanged when it is not
    // active).
    template <class T>
    void FreeGameObject(T* object, List<T*>& freeList, List<T*>& activeList);
    template <class T>
    void FreeAllGameObjects(List<T*>& activeList, List<T*>& freeList);
    // Sends every active object of every kind to its free list; before every game.
    void FreeAllObjects();

    ObjectPool<Zombie> m_zombiePool;
    ObjectPool<ZombieExplode> m_zombieExplodePool;
    ObjectPool<ZombieHead> m_zombieHeadPool;
    ObjectPool<PlayerExplode> m_playerExplodePool;
    ObjectPool<ShotgunShell> m_shotgunShellPool;
    ObjectPool<ShotgunFX> m_shotgunFXPool;
    ObjectPool<Molehill> m_molehillPool;
    ObjectPool<Bullet> m_bulletPool;
    ObjectPool<Grenade> m_grenadePool;
    ObjectPool<BloodStreak> m_bloodStreakPool;
    ObjectPool<BloodStreak2> m_bloodStreak2Pool;
    ObjectPool<BloodDrop> m_bloodDropPool;
    ObjectPool<Item> m_itemPool;
    ObjectPool<Explosion> m_explosionPool;
    int m_wave = 0;

    // ---- player, aiming, firing and grenades (PlayLayerFiring.cpp)
    // Aim angle in degrees for a screen point; never behind the player.
    float CalcDirectionAngle(engine::Vec2 point);
    // The player's shot leaves the gun: five pellets and the flash at the muzzle.
    void OnPlayerFire();
    bool IsPlayerTouch(engine::Vec2 point);
    bool IsPauseTouch(engine::Vec2 point);
    // The grenade icon and the count label to its right.
    bool IsGrenadeTouch(engine::Vec2 point);
    // A tap on a grenade still in its first flight detonates it; whether one was hit.
    bool DetonateGrenade(engine::Vec2 touch);
    // Blast damage, more the nearer a zombie is; the number of kills that scored.
    int DamageZombiesInRadius(float x, float y, float radius, float minDamage, float extraDamage,
                              int scorePerKill, Zombie* exclude);
    void OnBulletExitScreen(Bullet* pellet);
    void OnPlayerDead();

    Player* m_pPlayer = nullptr; // retained; not pooled
    int m_shotKills = 0;         // zombies killed by the latest shot
    int m_shotPelletsLeft = 0;   // pellets of the latest shot not yet decided
    bool m_newGame = false;      // a brand-new game: the player waits under the tutorial
    engine::Sprite* m_pPauseButton = nullptr; // HUD sprites the touch tests read
    engine::Sprite* m_pGrenadeIcon = nullptr;
    // ---- end of player, aiming, firing and grenades


private:
    // The layer's references to every pooled object and to the player.
    void DestroyPools();
};
