/*
 * Ties stored keys to GameManager members in one constant table, which loading, saving, hashing
 * and resetting walk instead of naming each field. The helper functions build the rows so that
 * exactly one member pointer is set and only an int can be marked as hashed, which the loops rely
 * on when they follow a pointer without further tests. Values are stored under their key, but the
 * hash joins them in row order, so for hashed rows the order is part of the record's format.
 */
#include "Game/app/ProgressRecord.h"

namespace {
// A guarded int: its value goes into the hash, and it returns to 0 when the hash does not match.
constexpr ProgressField Hashed(const char* key, const char* field, int GameManager::*member) {
    return {key, field, member, nullptr, true};
}
// An int that is stored but left out of the hash, so a reset does not touch it.
constexpr ProgressField Int(const char* key, const char* field, int GameManager::*member) {
    return {key, field, member, nullptr, false};
}
// The null int pointer is what sends loading and saving to the bool member.
constexpr ProgressField Bool(const char* key, const char* field, bool GameManager::*member) {
    return {key, field, nullptr, member, false};
}

using G = GameManager;
// Swapping two hashed rows breaks existing records: a best score of 250 and 7 waves give "2507" in
// one order and "7250" in the other. Rows outside the hash can move freely. Renaming a key makes
// the old value read as 0 or false.
constexpr ProgressField kFields[] = {
    Hashed("BestScore", "bestScore", &G::bestScore),
    Hashed("BestWavesSurvived", "bestWavesSurvived", &G::bestWavesSurvived),
    Hashed("TotalKills", "totalKills", &G::totalKills),
    Hashed("TotalHeadshotKills", "totalHeadshotKills", &G::totalHeadshotKills),
    Hashed("TotalBodyshotKills", "totalBodyshotKills", &G::totalBodyshotKills),
    Hashed("TotalLegshotKills", "totalLegshotKills", &G::totalLegshotKills),
    Hashed("TotalThrowingKills", "totalThrowingKills", &G::totalThrowingKills),
    Hashed("TotalFallingKills", "totalFallingKills", &G::totalFallingKills),
    Hashed("TotalBombieKills", "totalBombieKills", &G::totalBombieKills),
    Hashed("TotalRisingHeadKills", "totalRisingHeadKills", &G::totalRisingHeadKills),
    Hashed("TotalHeadKills", "totalHeadKills", &G::totalHeadKills),
    Hashed("TotalMultiKills", "totalMultiKills", &G::totalMultiKills),
    Hashed("TotalChainKills", "totalChainKills", &G::totalChainKills),
    Hashed("TotalCriticalKills", "totalCriticalKills", &G::totalCriticalKills),
    Hashed("TotalHeadJuggleKills", "totalHeadJuggleKills", &G::totalHeadJuggleKills),
    Hashed("TotalHeadBowlingKills", "totalHeadBowlingKills", &G::totalHeadBowlingKills),
    Hashed("TotalBackKills", "totalBackKills", &G::totalBackKills),
    Hashed("UnlockMusicFallingKills", "unlockMusicFallingKills", &G::unlockMusicFallingKills),
    Hashed("UnlockMusicBombieKills", "unlockMusicBombieKills", &G::unlockMusicBombieKills),
    Int("SavegameWave", "savegameWave", &G::savegameWave),
    Int("SavegameScore", "savegameScore", &G::savegameScore),
    Int("SavegameStage", "savegameStage", &G::savegameStage),
    Int("SavegameLives", "savegameLives", &G::savegameLives),
    Int("SavegameMaxLives", "savegameMaxLives", &G::savegameMaxLives),
    Int("SavegameBullets", "savegameBullets", &G::savegameBullets),
    Int("SavegameMaxBullets", "savegameMaxBullets", &G::savegameMaxBullets),
    Int("SavegameGrenades", "savegameGrenades", &G::savegameGrenades),
    Int("SavegameMaxGrenades", "savegameMaxGrenades", &G::savegameMaxGrenades),
    Int("SavegameKills", "savegameKills", &G::savegameKills),
    Int("SavegameHeadshotKills", "savegameHeadshotKills", &G::savegameHeadshotKills),
    Int("SavegameBodyshotKills", "savegameBodyshotKills", &G::savegameBodyshotKills),
    Int("SavegameLegshotKills", "savegameLegshotKills", &G::savegameLegshotKills),
    Int("SavegameThrowingKills", "savegameThrowingKills", &G::savegameThrowingKills),
    Int("SavegameFallingKills", "savegameFallingKills", &G::savegameFallingKills),
    Int("SavegameBombieKills", "savegameBombieKills", &G::savegameBombieKills),
    Int("SavegameCriticalKills", "savegameCriticalKills", &G::savegameCriticalKills),
    Int("SavegameHeadJuggleKills", "savegameHeadJuggleKills", &G::savegameHeadJuggleKills),
    Int("SavegameHeadBowlingKills", "savegameHeadBowlingKills", &G::savegameHeadBowlingKills),
    Int("SavegameFallingKillsInRow", "savegameFallingKillsInRow", &G::savegameFallingKillsInRow),
    Bool("SavegameNewHighscoreMsgDone", "savegameNewHighscoreMsgDone", &G::savegameNewHighscoreMsgDone),
    Int("HouseAdWaves", "houseAdWaves", &G::houseAdWaves),
};
} // namespace

// The span points into the constant table, which lasts for the whole run, so callers may keep it
// and nothing is copied.
std::span<const ProgressField> StoredProgressFields() {
    return kFields;
}
