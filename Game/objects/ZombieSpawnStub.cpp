// temporary: replaced by the zombie's own spawns
// The first steps of each way into the field (kind, state, place), so that the waves can bring zombies in.
#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"

#include <algorithm>

namespace {

// Hanging from the top of the screen, as falling zombies and bombies start.
float HangingY(Zombie& zombie) {
    // The zombie's top edge sticks out 25 wu above the screen: with a half height of 105 wu, the
    // centre lies 80 wu below the top.
    return DesignHeight() - (zombie.GetHalfSizeY() - 25 * Wu());
}

// Null without a play layer; SpawnThrowingZombie then aims at the origin.
GameObject* ThePlayer() {
    PlayLayer* layer = GameManager::Instance()->GetPlayLayer();
    return layer ? layer->m_pPlayer : nullptr;
}

} // namespace

void Zombie::SpawnWalkingZombie(EZombieType type) {
    SetZombieType(type);
    // The spawns here assign the state directly instead of calling SetZombieState, so no picture,
    // action or anchor changes with it.
    state = ZOMBIE_STATE_WALKING;
    walksOnGround = true;
    SetPositionX(DesignWidth() + GetHalfSizeX());
}

void Zombie::SpawnThrowingZombie(EZombieType type, bool arc) {
    SetZombieType(type);
    state = ZOMBIE_STATE_THROW2;
    walksOnGround = false;
    landed = false;
    // Replaces the kind's hit points that SetZombieType has just filled in.
    maxHitPoints = hitPoints = 5;
    const float r = RandomUnit();
    GameObject* player = ThePlayer();
    const engine::Vec2 target = player ? player->GetPosition() : engine::Vec2{};
    const float halfY = player ? player->GetHalfSizeY() : 0;
    // A draw of 0.5 starts the zombie 750 wu past the right edge, a quarter of the player's height
    // above the player's centre.
    throwStart = {throwStartMinX + (throwStartMaxX - throwStartMinX) * r, target.y + halfY * 0.5f};
    throwDistance = throwStart.x - target.x;
    throwTravelled = 0;
    (void)arc;
    SetPosition(throwStart);
}

void Zombie::SpawnFallingZombie(EZombieType type, float x) {
    SetZombieType(type);
    state = ZOMBIE_STATE_PREPARE_FALLING;
    walksOnGround = true;
    landed = false;
    SetPosition({x, HangingY(*this)});
}

void Zombie::SpawnBombieZombie(EZombieType type) {
    walksOnGround = true;
    // Read by SetZombieType two steps below, so it has to be set by then.
    isBombie = true;
    landed = false;
    SetZombieType(type);
    state = ZOMBIE_STATE_PREPARE_JUMPING_IN;
    SetPosition({GetSizeX() * 0.75f, HangingY(*this)});
}

void Zombie::SpawnRisingZombie(EZombieType type, float x, bool facingPlayer) {
    walksOnGround = true;
    risesFacingPlayer = facingPlayer;
    SetZombieType(type);
    state = ZOMBIE_STATE_PREPARE_RISING;
    // Puts the zombie on the line GetMolehillLineY returns.
    SetPosition({x, GetOnGroundPositionY() - 76.8f * Wu()});
}

void Zombie::SetBoostSpeedLevel(int level, float x) {
    // The brackets matter, as + binds tighter than ?:. Level 3 gives 4 for fast, 2 for tough and 3
    // otherwise, so the kind must be set before.
    boostSpeedLevel = level + (zombieType == ZOMBIE_TYPE_FAST ? 1 : zombieType == ZOMBIE_TYPE_TOUGH ? -1 : 0);
    boostPositionX = x;
}

// SpawnThrowingZombie above leaves throwSpeed alone, so a thrown zombie gets its speed from this
// call. Level 5 gives 650 to 750 wu/s, and 1000 is the limit.
void Zombie::SetupThrowingSpeed(int level) {
    throwSpeed = std::min(RangeRandom(throwSpeedMin, throwSpeedMax) + float(level) * 10 * Wu(), 1000 * Wu());
}
