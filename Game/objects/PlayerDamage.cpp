// Losing lives, the death burst, and picking up items.
#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Item.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/Player.h"
#include "Game/trace/GameTrace.h"

namespace {

// Long streaks: a fan forward and a fan upwards, (dy in wu, angle).
constexpr float kStreaks2[][2] = {{-10, -20}, {-5, -10}, {0, 0},   {5, 10},  {10, 20}, {-10, -110},
                                  {-5, -100}, {0, -95},  {0, -85}, {5, -80}, {10, -70}};
// Ten degrees apart and shifted by up to 5 either way when used, so neighbouring drops vary
// without swapping places.
constexpr float kDropAngles[] = {-100, -90, -80, -70, -60, -50, -40, -30};

} // namespace

void Player::TakeDamage() {
    GameManager* manager = GameManager::Instance();
    // Keeps the count from before the hit: 3 becomes 2 with a grunt, while 1 becomes 0 and goes on
    // to the death below.
    const int before = lives--;
    GameTrace::OnPlayer(before == 1 ? "died" : "hit", lives);
    if (before != 1) {
        manager->PlaySound(RangeRandom(1, 100) > 49 ? "player_grunt2" : "player_grunt1");
        return;
    }
    PlayField* field = GetPlayField();
    if (field) {
        // Called while the state is not yet PLAYER_STATE_DEAD, though lives is already 0.
        field->OnPlayerDead();
        field->CreatePlayerExplode(position.x, position.y, 1);
    }
    SetPlayerState(PLAYER_STATE_DEAD, false);
    manager->PlaySound(RangeRandom(1, 100) > 49 ? "explode_b2" : "explode_b1");
    // SpillBlood uses the field without a check of its own, so it must not be called without one.
    if (field) SpillBlood();
}

void Player::SpillBlood() {
    PlayField* field = GetPlayField();
    const float x = position.x, y = position.y, wu = Wu();
    const float ground = y - GetSizeY() * 0.3f; // about his boots: the blood falls to the ground there
    const float r = 10 * wu;
    // Twelve streaks 30 degrees apart form a full ring; k = 3 flies at 85 to 95 degrees.
    for (int k = 0; k < 12; ++k)
        field->CreateBloodStreak(x, y, float(k * 30 + RangeRandom(-5, 5)), 1);
    for (const auto& [dy, angle] : kStreaks2)
        field->CreateBloodStreak2(x, y + dy * wu, angle, ground);
    for (float angle : kDropAngles)
        field->CreateBloodDrop(x, y, angle + float(RangeRandom(-5, 5)), ground + RangeRandom(-r, r));
}

void Player::AcquireItem(int kind) {
    switch (kind) {
    case ITEM_BULLET:
        // Capacity grows by one up to 10, and the gun is filled either way: 1 of 3 becomes 4 of 4,
        // 2 of 10 becomes 10 of 10.
        if (shellCapacity <= kShellLimit - 1) ++shellCapacity;
        shells = shellCapacity;
        break;
    case ITEM_LIFE:
        // Heals first and raises the maximum only at full lives: 2 of 3 becomes 3 of 3, then 4 of
        // 4. At 5 of 5 nothing changes.
        if (lives < maxLives) {
            ++lives;
        } else if (maxLives <= kLifeLimit - 1) {
            ++maxLives;
            lives = maxLives;
        }
        break;
    case ITEM_GRENADE:
        if (grenades < maxGrenades) ++grenades;
        break;
    default:
        break;
    }
    // Traced even when the item changed nothing.
    GameTrace::OnPlayer("item", lives, kind);
}
