#include "Game/app/ProgressRecord.h"

namespace {
constexpr ProgressField Int(const char* key, const char* field, int GameManager::*member) {
    return {key, field, member, nullptr};
}
constexpr ProgressField Bool(const char* key, const char* field, bool GameManager::*member) {
    return {key, field, nullptr, member};
}

using G = GameManager;
constexpr ProgressField kFields[] = {
    Int("BestScore", "bestScore", &G::bestScore),
    Int("BestWavesSurvived", "bestWavesSurvived", &G::bestWavesSurvived),
    Int("TotalKills", "totalKills", &G::totalKills),
    Int("TotalHeadshotKills", "totalHeadshotKills", &G::totalHeadshotKills),
    Int("TotalBodyshotKills", "totalBodyshotKills", &G::totalBodyshotKills),
    Int("TotalLegshotKills", "totalLegshotKills", &G::totalLegshotKills),
    Int("TotalThrowingKills", "totalThrowingKills", &G::totalThrowingKills),
    Int("TotalFallingKills", "totalFallingKills", &G::totalFallingKills),
    Int("TotalBombieKills", "totalBombieKills", &G::totalBombieKills),
    Int("TotalRisingHeadKills", "totalRisingHeadKills", &G::totalRisingHeadKills),
    Int("TotalHeadKills", "totalHeadKills", &G::totalHeadKills),
    Int("TotalMultiKills", "totalMultiKills", &G::totalMultiKills),
    Int("TotalChainKills", "totalChainKills", &G::totalChainKills),
    Int("TotalCriticalKills", "totalCriticalKills", &G::totalCriticalKills),
    Int("TotalHeadJuggleKills", "totalHeadJuggleKills", &G::totalHeadJuggleKills),
    Int("TotalHeadBowlingKills", "totalHeadBowlingKills", &G::totalHeadBowlingKills),
    Int("TotalBackKills", "totalBackKills", &G::totalBackKills),
    Int("UnlockMusicFallingKills", "unlockMusicFallingKills", &G::unlockMusicFallingKills),
    Int("UnlockMusicBombieKills", "unlockMusicBombieKills", &G::unlockMusicBombieKills),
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

std::span<const ProgressField> StoredProgressFields() {
    return kFields;
}
