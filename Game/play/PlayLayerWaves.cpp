// Waves. For now only the start of a wave: its number, the best-waves record and the banner; the
// spawning schedule and Think's channels come with the waves themselves.
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"

#include <cstdio>

void PlayLayer::PrepareWave(int wave, bool) {
    m_counters.wave = wave;
    m_lastCleanStageBonusTime = 0;
    m_shot.kills = 0;
    GameManager* manager = GameManager::Instance();
    if (wave - 1 > manager->getBestWavesSurvived()) manager->setBestWavesSurvived(wave - 1);
    // The high-score banner about to be replaced may come again.
    if (m_banner.state == MESSAGE_STATE_GROW && m_banner.kind == BANNER_NEW_HIGHSCORE)
        m_counters.newHighscoreMsgDone = false;
    char text[32];
    std::snprintf(text, sizeof text, "WAVE %i", wave);
    ShowMessage(text, 1, BANNER_WAVE);
}

void PlayLayer::Think(float) {}
