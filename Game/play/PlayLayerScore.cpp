// The score: every point goes through IncreaseScore, which also announces a new high score once a game.
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"

void PlayLayer::IncreaseScore(int points) {
    m_counters.score += points;
    GameTrace::OnScore(points, m_counters.score);
    // The stored best changes only at game over; a first game (best 0) never shows the banner.
    const int best = GameManager::Instance()->getBestScore();
    if (best < m_counters.score && best > 0 && !m_counters.newHighscoreMsgDone &&
        m_banner.state == MESSAGE_STATE_IDLE) {
        m_counters.newHighscoreMsgDone = true;
        ShowMessage("NEW HIGHSCORE", 0.7f, BANNER_NEW_HIGHSCORE);
    }
}
