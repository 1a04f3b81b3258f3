// The end of a game: a better score is kept, the leaderboards and achievements hear of the lifetime
// results, and the record is left with no game to continue.
#include "Common/platform/SocialGamingManager.h"
#include "Game/app/GameManager.h"
#include "Game/play/Achievements.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"

namespace {

void SubmitLeaderboards(GameManager& manager) {
    SocialGamingManager* services = SocialGamingManager::Instance();
    services->SubmitScore(manager.getBestScore(), kScoreLeaderboardId, "points");
    services->SubmitScore(manager.getTotalKills(), kKillsLeaderboardId, "kills");
}

void ReportGameOverAchievements(GameManager& manager) {
    for (const AchievementGoal& goal : GameOverAchievements())
        GameManager::UpdateAchievement(goal.id, (manager.*goal.current)(), goal.target, false);
}

} // namespace

void PlayLayer::GameOver() {
    GameTrace::OnGameOver(m_counters.score, m_counters.wave);
    m_session.gameInProgress = false;
    GameManager* manager = GameManager::Instance();
    if (m_counters.score > manager->getBestScore()) manager->setBestScore(m_counters.score);
    if (SocialGamingManager::Instance()->IsAvailable()) SubmitLeaderboards(*manager);
    if (SocialGamingManager::Instance()->IsAvailable()) ReportGameOverAchievements(*manager);
    // UpdateAchievement asks the services itself.
    for (const ShotMixGoal& goal : ShotMixAchievements())
        GameManager::UpdateAchievement(goal.id, goal.Current(*manager), goal.Target(), false);
    m_counters.wave = 0;
    SaveGame("gameover");
}
