#pragma once
// What the game's objects tell the field they play on and read from it: the reports of what befell them,
// the pooled effects they leave behind, and the few facts of the game they need. The play layer is the one
// field; this keeps the objects, and their tests, apart from everything else it does.
#include "Game/objects/ZombieTypes.h"
#include "engine/core/Geometry.h"

class Bullet;
class BloodDrop;
class BloodStreak;
class BloodStreak2;
class Explosion;
class Grenade;
class Player;
class PlayerExplode;
class ShotgunShell;
class Zombie;
class ZombieExplode;
class ZombieHead;

class PlayField {
public:
    // ---- the game as the objects see it
    virtual Player* GetPlayer() const = 0;
    // A brand-new game: its player waits under the tutorial.
    virtual bool IsNewGame() const = 0;

    // ---- reports from the player and its pellets
    virtual void OnPlayerFire() = 0;
    virtual void OnPlayerDead() = 0;
    virtual void OnBulletExitScreen(Bullet* pellet) = 0;

    // ---- reports from the zombies
    virtual void OnThrowingZombieDamagePlayer() = 0;
    virtual void OnZombieFallingOnGround(Zombie* zombie) = 0;
    virtual void OnZombieJumpingInOnGround(Zombie* zombie) = 0;
    virtual void OnZombieRisingHeadExplode(Zombie* zombie) = 0;
    // One per kill, chosen by the zombie; OnZombieBackKill comes besides the kill of a zombie walking away.
    virtual void OnZombieKill(Zombie* zombie) = 0;
    virtual void OnZombieHeadshotKill(Zombie* zombie) = 0;
    virtual void OnZombieBodyshotKill(Zombie* zombie) = 0;
    virtual void OnZombieLegshotKill(Zombie* zombie) = 0;
    virtual void OnZombieBackKill(Zombie* zombie) = 0;
    virtual void OnZombieFallingKill(Zombie* zombie) = 0;
    virtual void OnZombieJumpingInKill(Zombie* zombie) = 0;
    virtual void OnZombieRisingKill(Zombie* zombie) = 0;
    virtual void OnZombieRisingHeadKill(Zombie* zombie) = 0;
    virtual void OnZombieThrowingKill(Zombie* zombie) = 0;

    // ---- reports from the severed heads
    virtual void OnZombieHeadKilled(ZombieHead* head) = 0;
    virtual void OnZombieHeadExplode(ZombieHead* head) = 0;
    virtual void OnZombieHeadBowlingKill(ZombieHead* head) = 0;

    // ---- blasts: damage by distance; the number of kills that scored
    virtual int DamageZombiesInRadius(float x, float y, float radius, float minDamage, float extraDamage,
                                      int scorePerKill, Zombie* exclude) = 0;

    // ---- what the objects leave behind, from the pools
    virtual ZombieExplode* CreateZombieExplode(float x, float y, float directionX, EZombieType type,
                                               int layer) = 0;
    virtual ZombieExplode* CreateZombieExplode2(float x, float y, float directionX, EZombieType type,
                                                int layer) = 0;
    virtual ZombieExplode* CreateZombieExplode3(float x, float y, float directionX, EZombieType type,
                                                int layer) = 0;
    virtual ZombieHead* CreateZombieHead(float x, float y, float rotation, engine::Vec2 direction, int type,
                                         int layer) = 0;
    virtual PlayerExplode* CreatePlayerExplode(float x, float y, float directionX) = 0;
    virtual ShotgunShell* CreateShotgunShell() = 0;
    virtual Grenade* CreateGrenade(int layer) = 0;
    virtual BloodStreak* CreateBloodStreak(float x, float y, float angle, float size) = 0;
    virtual BloodStreak2* CreateBloodStreak2(float x, float y, float angle, float groundY) = 0;
    virtual BloodDrop* CreateBloodDrop(float x, float y, float angle, float groundY) = 0;
    virtual Explosion* CreateExplosion(float x, float y, int kind, int layer) = 0;

protected:
    ~PlayField() = default;
};
