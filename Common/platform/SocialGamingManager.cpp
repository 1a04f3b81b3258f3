/*
 * Passes game-services requests to static methods of the app class, holding back empty scores and
 * progress and turning null ids into empty strings before they cross.
 */
#include "Common/platform/SocialGamingManager.h"

#include "Common/platform/PlatformCall.h"

using namespace platform_call;

SocialGamingManager* SocialGamingManager::Singleton = nullptr;

SocialGamingManager* SocialGamingManager::Instance() {
    if (!Singleton) new SocialGamingManager();
    return Singleton;
}

SocialGamingManager::SocialGamingManager() {
    Singleton = this;
}

SocialGamingManager::~SocialGamingManager() {
    if (Singleton == this) Singleton = nullptr;
}

bool SocialGamingManager::IsAvailable() {
    return CallBool(AppClass(), "gameServicesIsAvailable", "()Z");
}

void SocialGamingManager::AuthenticatePlayer() {
    CallVoid(AppClass(), "gameServicesSignIn", "()V");
}

void SocialGamingManager::SubmitScore(int score, const char* leaderboardId, const char*) {
    if (score < 1) return;
    CallVoid(AppClass(), "gameServicesSubmitScore", "(Ljava/lang/String;I)V",
             {std::string(leaderboardId ? leaderboardId : ""), score});
}

void SocialGamingManager::SubmitAchievement(const char* achievementId, float percent) {
    // Written as a negated test so that NaN is refused too, before the cast to int.
    if (!(percent > 0)) return;
    // The cast cuts the fraction: 99.9 is posted as 99, and 0.5 passes the test above but is
    // posted as 0.
    CallVoid(AppClass(), "gameServicesUpdateAchievement", "(Ljava/lang/String;I)V",
             {std::string(achievementId ? achievementId : ""), int(percent)});
}

// The id is not used, as the platform call takes no arguments.
void SocialGamingManager::ShowLeaderboard(const char*) {
    CallVoid(AppClass(), "gameServicesShowLeaderboards", "()V");
}

void SocialGamingManager::ShowAchievements() {
    CallVoid(AppClass(), "gameServicesShowAchievements", "()V");
}
