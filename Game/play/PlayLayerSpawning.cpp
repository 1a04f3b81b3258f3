// One zombie at a time: the kind and speed the walking channel gives it, its entry, and its creation from
// the pool; the live count the cap compares with; the items' reports to the trace.
#include "Common/Geometry.h"
#include "Game/objects/Item.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"

#include <algorithm>

namespace {

// Builds one zombie per spawn call. SpawnZombieWalking draws a layer and a speed, lets
// ChooseWalkingType and then CreateByEntry settle the type and the entry, both of which may alter
// the speed through a reference, and sets the final level before tracing the zombie. Budgets in
// m_schedule limit the special cases, and a success takes one off. Creation runs through
// TakeZombie, a Spawn call on the zombie and AddZombie, so it has entered the field before it
// joins the active list that GetLiveZombiesCount walks.
constexpr int kObjectPriority = -2;
constexpr int kMaxSpeedLevel = 10;
constexpr float kMolehillDepthWu = 76.8f; // 128 x 0.6: the rising zombie starts this far below its ground

int Draw(IntRange r) {
    return RangeRandom(r.min, r.max);
}

// Draws from 1 to 100, so 30 succeeds 30 times in 100 and 0 never does.
bool Chance(int percent) {
    return RangeRandom(1, 100) <= percent;
}

// One less in 100 than Chance: 30 succeeds 29 times in 100, 100 still fails once, and 1 never
// succeeds.
bool ChanceBelow(int percent) {
    return RangeRandom(1, 100) < percent;
}

// Caps only the top: 8 + 5 gives 10. Reductions elsewhere hold the bottom at 0 themselves.
int FasterBy(int speed, int bonus) {
    return std::min(speed + bonus, kMaxSpeedLevel);
}

const char* ChannelName(EWalkingZombieType kind) {
    switch (kind) {
    case WALKING_ZOMBIE_FALLING:
        return "falling";
    case WALKING_ZOMBIE_BOMBIE:
        return "bombie";
    case WALKING_ZOMBIE_RISING:
        return "rising";
    default:
        return "walking";
    }
}

} // namespace

void PlayLayer::SpawnZombieWalking(EWalkingZombieType kind) {
    WalkingChannel& c = m_schedule.walking;
    const int layer = RangeRandom(0, 10);
    int speed = Draw(c.speedLevel);
    // The budget is tested before the draw and spent only on a success; only plain walkers
    // qualify.
    if (kind == WALKING_ZOMBIE_NORMAL && c.speedUpBudget > 0 && Chance(c.speedUpChance)) {
        --c.speedUpBudget;
        speed = FasterBy(speed, Draw(c.speedUpBonus));
    }
    const EZombieType type = ChooseWalkingType(speed);
    Zombie* zombie = CreateByEntry(kind, type, layer, speed);
    // Has to follow CreateByEntry, which may still change the speed: a drawn 6 made fast with +4
    // is 10, and a falling entry takes it to 9.
    zombie->SetSpeedLevel(speed);
    const bool boost = kind == WALKING_ZOMBIE_NORMAL && TrySprint(zombie);
    if (kind == WALKING_ZOMBIE_RISING)
        CreateMolehill(zombie->GetPositionX(), zombie->GetOnGroundPositionY() - kMolehillDepthWu * Wu(),
                       zombie->layer);
    const bool walkingChannel = kind == WALKING_ZOMBIE_NORMAL || kind == WALKING_ZOMBIE_FALLING;
    GameTrace::OnSpawn(
        *this, zombie,
        {ChannelName(kind), boost, false, m_spawningBurst, walkingChannel ? c.tickCounter : -1});
}

// Fast and tough kinds come while their budgets last; with both left, one of the two is tried.
EZombieType PlayLayer::ChooseWalkingType(int& speed) {
    const WalkingChannel& c = m_schedule.walking;
    const bool fast = c.fastBudget > 0, tough = c.toughBudget > 0;
    // A failed try ends as ZOMBIE_TYPE_NORMAL here; the other kind is not tried after it.
    if (fast && tough) return RangeRandom(1, 100) <= 49 ? TryFastType(speed) : TryToughType(speed);
    if (!fast) return TryToughType(speed);
    const EZombieType type = TryFastType(speed);
    return type == ZOMBIE_TYPE_FAST ? type : TryToughType(speed);
}

// Does not check fastBudget itself: ChooseWalkingType calls it only while some is left, and a new
// caller must do the same.
EZombieType PlayLayer::TryFastType(int& speed) {
    WalkingChannel& c = m_schedule.walking;
    if (!ChanceBelow(c.fastChance)) return ZOMBIE_TYPE_NORMAL;
    --c.fastBudget;
    speed = FasterBy(speed, RangeRandom(3, 5));
    return ZOMBIE_TYPE_FAST;
}

EZombieType PlayLayer::TryToughType(int& speed) {
    WalkingChannel& c = m_schedule.walking;
    // The budget test is needed here because ChooseWalkingType also calls this with none left.
    if (c.toughBudget <= 0 || !ChanceBelow(c.toughChance)) return ZOMBIE_TYPE_NORMAL;
    --c.toughBudget;
    speed = std::max(speed - 5, 0);
    return ZOMBIE_TYPE_TOUGH;
}

Zombie* PlayLayer::CreateByEntry(EWalkingZombieType kind, EZombieType type, int layer, int& speed) {
    switch (kind) {
    case WALKING_ZOMBIE_FALLING: {
        // Later waves let them drop nearer the player.
        const float w = DesignWidth(), g = std::max(0.7f - 0.01f * float(m_counters.wave), 0.5f);
        // The near limit is 0.65 of the width in wave 5 and stays at 0.5 from wave 20 on; the far
        // limit is 0.8 in every wave.
        Zombie* zombie = CreateZombieFalling(type, layer, RangeRandom(w * g, w * 0.8f));
        speed = std::max(speed - 1, 0);
        return zombie;
    }
    case WALKING_ZOMBIE_BOMBIE: {
        Zombie* zombie = CreateZombieBombie(type, layer);
        speed = FasterBy(speed, RangeRandom(3, 5));
        return zombie;
    }
    case WALKING_ZOMBIE_RISING:
        return CreateRisingInFrontOfPlayer(type, layer, speed);
    default:
        return CreateZombieWalking(type, layer);
    }
}

// Right in front of the player; one in four comes up facing it, at a speed of its kind.
Zombie* PlayLayer::CreateRisingInFrontOfPlayer(EZombieType type, int layer, int& speed) {
    const float width = m_pPlayer->GetSizeX();
    // With the player at 100 and 50 wide, the zombie rises between 140 and 150.
    const float a = m_pPlayer->GetPositionX() + 0.8f * width, b = a + 0.2f * width;
    const bool facingPlayer = RangeRandom(1, 100) > 74;
    Zombie* zombie = CreateZombieRising(type, layer, RangeRandom(a, b), facingPlayer);
    // Replaces the speed worked out so far, fast or tough change included; a zombie not facing the
    // player keeps it.
    if (facingPlayer) {
        if (type == ZOMBIE_TYPE_FAST)
            speed = RangeRandom(5, 6);
        else if (type == ZOMBIE_TYPE_TOUGH)
            speed = RangeRandom(1, 2);
        else
            speed = RangeRandom(3, 4);
    }
    return zombie;
}

// A few walkers speed up once they are some way into the field.
bool PlayLayer::TrySprint(Zombie* zombie) {
    WalkingChannel& c = m_schedule.walking;
    if (c.sprintBudget <= 0 || !ChanceBelow(c.sprintChance)) return false;
    --c.sprintBudget;
    const int level = Draw(c.boostLevel);
    const int distance = Draw(c.boostDistance);
    zombie->SetBoostSpeedLevel(level, float(distance));
    return true;
}

void PlayLayer::SpawnZombieThrowing() {
    EZombieType type = ZOMBIE_TYPE_NORMAL;
    // Below wave 4 throwers are normal, in waves 4 and 5 one in two is fast, and from 6 on the
    // enum values 0 to 2 are equally likely.
    if (m_counters.wave >= 6)
        type = EZombieType(RangeRandom(1, 3) - 1);
    else if (m_counters.wave >= 4 && RangeRandom(1, 2) == 2)
        type = ZOMBIE_TYPE_FAST;
    ThrowingChannel& c = m_schedule.throwing;
    bool variant = false;
    if (c.variantBudget > 0 && Chance(c.variantChance)) {
        --c.variantBudget;
        variant = true;
    }
    Zombie* zombie = CreateZombieThrowing(type, variant);
    zombie->SetupThrowingSpeed(m_counters.wave);
    GameTrace::OnSpawn(*this, zombie, {"throwing", false, variant, m_spawningBurst, -1});
}

int PlayLayer::GetLiveZombiesCount() {
    int live = 0;
    // Dead zombies may still be on the active list, so its length alone could count too many.
    for (auto it = m_pools.Get<Zombie>().activeList.GetHead(); it; it = it->next)
        if (!it->value->IsDead()) ++live;
    return live;
}

// ---- creation from the pool: set up on the layer, enter the field, join the active list

Zombie* PlayLayer::TakeZombie(int layer) {
    Zombie* zombie = GetZombieFromFreeList();
    zombie->Setup(this, kObjectPriority, layer);
    return zombie;
}

// A new zombie ends any clean spell.
Zombie* PlayLayer::AddZombie(Zombie* zombie) {
    m_cleanStageBonusGiven = false;
    m_pools.Activate(zombie);
    return zombie;
}

Zombie* PlayLayer::CreateZombieWalking(EZombieType type, int layer) {
    Zombie* zombie = TakeZombie(layer);
    zombie->SpawnWalkingZombie(type);
    return AddZombie(zombie);
}

Zombie* PlayLayer::CreateZombieFalling(EZombieType type, int layer, float x) {
    Zombie* zombie = TakeZombie(layer);
    zombie->SpawnFallingZombie(type, x);
    return AddZombie(zombie);
}

Zombie* PlayLayer::CreateZombieBombie(EZombieType type, int layer) {
    Zombie* zombie = TakeZombie(layer);
    zombie->SpawnBombieZombie(type);
    return AddZombie(zombie);
}

Zombie* PlayLayer::CreateZombieRising(EZombieType type, int layer, float x, bool facingPlayer) {
    Zombie* zombie = TakeZombie(layer);
    zombie->SpawnRisingZombie(type, x, facingPlayer);
    return AddZombie(zombie);
}

// Throwers go on layer 0, while the walking channel draws a layer from 0 to 10.
Zombie* PlayLayer::CreateZombieThrowing(EZombieType type, bool variant) {
    Zombie* zombie = TakeZombie(0);
    zombie->SpawnThrowingZombie(type, variant);
    return AddZombie(zombie);
}

// ---- items

void PlayLayer::OnItemCollected(Item* item) {
    GameTrace::OnItem(item->kind, "collected");
}

// MoveToTrash calls this only while the trace is on, so nothing the game itself depends on belongs
// here.
void PlayLayer::OnItemLost(Item* item) {
    GameTrace::OnItem(item->kind, "lost");
}
