#pragma once
// The fourteen kinds the play layer pools, each named once here: this list makes the pools, the order they
// are freed, paused and destroyed in, and the kind index each object is marked with for the trash, and
// gives their names in the state dump. `class X` declares a kind where its header is not needed.
#include "Game/play/ObjectPool.h"

using PlayPools = PoolSet<PoolKind<class Zombie, "Zombie">,               //
                          PoolKind<class ZombieExplode, "ZombieExplode">, //
                          PoolKind<class ZombieHead, "ZombieHead">,       //
                          PoolKind<class PlayerExplode, "PlayerExplode">, //
                          PoolKind<class ShotgunShell, "ShotgunShell">,   //
                          PoolKind<class ShotgunFX, "ShotgunFX">,         //
                          PoolKind<class Molehill, "Molehill">,           //
                          PoolKind<class Bullet, "Bullet">,               //
                          PoolKind<class Grenade, "Grenade">,             //
                          PoolKind<class BloodStreak, "BloodStreak">,     //
                          PoolKind<class BloodStreak2, "BloodStreak2">,   //
                          PoolKind<class BloodDrop, "BloodDrop">,         //
                          PoolKind<class Item, "Item">,                   //
                          PoolKind<class Explosion, "Explosion">>;
