// The game in the progress record: saved whole at the start of every wave, the player's supplies on QUIT,
// and the two ways back into a game. A saved game restarts its wave, so the record needs nothing of the
// field itself.
#include "Common/AppConfig.h"
#include "Common/platform/AdManager.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"

#include <cstdio>

namespace {

void SaveSupplies(const Player& player, GameManager& manager) {
    manager.setSavegameLives(player.lives);
    manager.setSavegameMaxLives(player.maxLives);
    manager.setSavegameBullets(player.shells);
    manager.setSavegameMaxBullets(player.shellCapacity);
    manager.setSavegameGrenades(player.grenades);
    manager.setSavegameMaxGrenades(player.maxGrenades);
}

void LoadSupplies(Player& player, GameManager& manager) {
    player.lives = manager.getSavegameLives();
    player.maxLives = manager.getSavegameMaxLives();
    player.shells = manager.getSavegameBullets();
    player.shellCapacity = manager.getSavegameMaxBullets();
    player.grenades = manager.getSavegameGrenades();
    player.maxGrenades = manager.getSavegameMaxGrenades();
}

} // namespace

void PlayLayer::Autosave() {
    SaveGame("autosave");
}

// A dead player leaves nothing to continue.
void PlayLayer::SaveGame(const char* reason) {
    GameManager* manager = GameManager::Instance();
    SaveGameCounters(m_counters, *manager);
    manager->setSavegameStage(m_session.currentStage);
    SaveSupplies(*m_pPlayer, *manager);
    if (m_pPlayer->IsDead()) manager->setSavegameWave(0);
    manager->SaveUserDefault(true, reason);
}

void PlayLayer::Quicksave() {
    GameManager* manager = GameManager::Instance();
    SaveSupplies(*m_pPlayer, *manager);
    if (m_pPlayer->IsDead()) manager->setSavegameWave(0);
    manager->SaveUserDefault(true, "quicksave");
}

// A dead player's game cannot be continued, so leaving it in any way ends it as the game-over screen's
// touch would: its score and totals are recorded once, and nothing is left to continue.
void PlayLayer::EndDeadPlayersGame() {
    if (m_session.gameInProgress && m_pPlayer->IsDead()) GameOver();
}

void PlayLayer::OnApplicationQuit() {
    EndDeadPlayersGame();
}

// QUIT hid the pause menu and left everything paused; the field, the wave and the score are as they were.
void PlayLayer::PrepareResumeGameInProgress() {
    if (AppConfig::Instance()->getEnableAds()) AdManager::Instance()->ShowAds();
    PauseGame(false);
    AimAtPointer();
}

void PlayLayer::PrepareResumeGame() {
    GameManager* manager = GameManager::Instance();
    m_session.newGame = false;
    m_session.currentStage = manager->getSavegameStage();
    PrepareGameplay();
    const int scoreBefore = m_counters.score;
    LoadGameCounters(m_counters, *manager);
    // The trace's score events keep adding up to the score.
    if (m_counters.score != scoreBefore)
        GameTrace::OnScore(m_counters.score - scoreBefore, m_counters.score, true);
    LoadSupplies(*m_pPlayer, *manager);
    PrepareWave(m_counters.wave, false);
    char text[32];
    std::snprintf(text, sizeof text, "WAVE %i", m_counters.wave);
    ShowMessage(text, 1, BANNER_WAVE);
    BeginPlayState(PLAY_STATE_PLAYING);
    AimAtPointer();
}

// A watched game ends here: the field is cleared so that nothing of it plays on, continues or is saved.
void PlayLayer::AbandonGame() {
    FreeAllObjects();
    m_session.gameInProgress = false;
    m_session.playState = PLAY_STATE_NONE;
    m_session.menu = MENU_NONE;
}
