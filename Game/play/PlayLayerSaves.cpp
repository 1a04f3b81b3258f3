// Leaving a game. QUIT keeps the player's supplies for a later continue; the end of a game clears the
// game in progress and keeps a better score. Leaderboards, achievements and the full autosave come with
// the saves.
#include "Game/app/GameManager.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"

void PlayLayer::GameOver() {
    m_session.gameInProgress = false;
    GameManager* manager = GameManager::Instance();
    if (m_counters.score > manager->getBestScore()) manager->setBestScore(m_counters.score);
    m_counters.wave = 0;
    manager->setSavegameWave(0);
    manager->SaveUserDefault(true);
}

// The wave's save comes with the saves.
void PlayLayer::Autosave() {}

void PlayLayer::Quicksave() {
    GameManager* manager = GameManager::Instance();
    manager->setSavegameLives(m_pPlayer->lives);
    manager->setSavegameMaxLives(m_pPlayer->maxLives);
    manager->setSavegameBullets(m_pPlayer->shells);
    manager->setSavegameMaxBullets(m_pPlayer->shellCapacity);
    manager->setSavegameGrenades(m_pPlayer->grenades);
    manager->setSavegameMaxGrenades(m_pPlayer->maxGrenades);
    if (m_pPlayer->IsDead()) manager->setSavegameWave(0);
    manager->SaveUserDefault(true);
}
