/*
 * Checks a saved game by value ranges, wave and stage first, then supplies, then kill and score
 * counts. The tests are joined so that the first failure ends the check, and nothing in the
 * manager is set here.
 */
#include "Game/app/SavedGameCheck.h"

#include "Game/app/GameManager.h"
#include "Game/objects/Player.h"

namespace {

// The highest wave a game is begun at; waves past it are never reached in play.
constexpr int kMaxSavedWave = 10000;

// Both ends are included.
bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// Each maximum is checked before it serves as the upper limit of its current value. At least one
// life must be left, but shells and grenades may be 0.
bool SuppliesWhole(GameManager& m) {
    return Within(m.getSavegameMaxLives(), Player::kStartLives, Player::kLifeLimit) &&
           Within(m.getSavegameLives(), 1, m.getSavegameMaxLives()) &&
           Within(m.getSavegameMaxBullets(), Player::kStartShellCapacity, Player::kShellLimit) &&
           Within(m.getSavegameBullets(), 0, m.getSavegameMaxBullets()) &&
           m.getSavegameMaxGrenades() == Player::kMaxGrenades &&
           Within(m.getSavegameGrenades(), 0, m.getSavegameMaxGrenades());
}

bool CountsWhole(GameManager& m) {
    for (int count :
         {m.getSavegameScore(), m.getSavegameKills(), m.getSavegameHeadshotKills(),
          m.getSavegameBodyshotKills(), m.getSavegameLegshotKills(), m.getSavegameThrowingKills(),
          m.getSavegameFallingKills(), m.getSavegameBombieKills(), m.getSavegameCriticalKills(),
          m.getSavegameHeadJuggleKills(), m.getSavegameHeadBowlingKills(), m.getSavegameFallingKillsInRow()})
        if (count < 0) return false;
    return true;
}

} // namespace

// The saved stage is an index from 0, so with three stages 0 to 2 pass.
bool IsSavedGameWhole(GameManager& m) {
    return Within(m.getSavegameWave(), 1, kMaxSavedWave) &&
           Within(m.getSavegameStage(), 0, STAGE_COUNT - 1) && SuppliesWhole(m) && CountsWhole(m);
}
