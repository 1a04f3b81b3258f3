/*
 * Passes game-services requests to the platform side as named calls on the application class.
 * Sign-in, submissions and the two views are sent without an answer; availability, the views
 * question and the posted scores read one back. The constructor and destructor keep the pointer
 * that Instance() answers from.
 */
#include "Common/platform/SocialGamingManager.h"

#include "Common/platform/PlatformCall.h"

#include <cstdlib>
#include <sstream>
#include <string>

using namespace platform_call;

SocialGamingManager* SocialGamingManager::Singleton = nullptr;

SocialGamingManager::SocialGamingManager() {
    Singleton = this;
}

SocialGamingManager::~SocialGamingManager() {
    // An older instance destroyed after a newer one was made must leave the newer one's pointer
    // alone.
    if (Singleton == this) Singleton = nullptr;
}

bool SocialGamingManager::IsAvailable() {
    return CallBool(AppClass(), platform_methods::kGameServicesIsAvailable);
}

void SocialGamingManager::AuthenticatePlayer() {
    CallVoid(AppClass(), platform_methods::kGameServicesSignIn);
}

void SocialGamingManager::SubmitScore(int score, const char* leaderboardId, const char*) {
    if (score < 1) return;
    // std::string cannot be built from null, so a null id goes out as empty text.
    CallVoid(AppClass(), platform_methods::kGameServicesSubmitScore,
             {std::string(leaderboardId ? leaderboardId : ""), score});
}

void SocialGamingManager::SubmitAchievement(const char* achievementId, float percent) {
    // Written as a negation so that NaN, which fails every such comparison, is turned away too.
    if (!(percent > 0)) return;
    // The cast cuts towards zero: 99.9 is posted as 99, and 0.5 passes the check above but is
    // posted as 0.
    CallVoid(AppClass(), platform_methods::kGameServicesUpdateAchievement,
             {std::string(achievementId ? achievementId : ""), int(percent)});
}

void SocialGamingManager::ShowLeaderboard(const char*) {
    CallVoid(AppClass(), platform_methods::kGameServicesShowLeaderboards);
}

void SocialGamingManager::ShowAchievements() {
    CallVoid(AppClass(), platform_methods::kGameServicesShowAchievements);
}

bool SocialGamingManager::AreViewsInGame() {
    return CallBool(AppClass(), platform_methods::kGameServicesViewsInGame);
}

std::vector<int> SocialGamingManager::GetPostedScores(const char* leaderboardId) {
    std::stringstream in(CallString(AppClass(), platform_methods::kGameServicesPostedScores, "",
                                    {std::string(leaderboardId ? leaderboardId : "")}));
    std::vector<int> scores;
    std::string item;
    while (std::getline(in, item, ',')) {
        char* end = nullptr;
        const long value = std::strtol(item.c_str(), &end, 10);
        // An item counts only if strtol used all of it; the empty test is needed because an empty
        // item also ends at its terminator. "120,abc,0,45" gives 120 and 45.
        if (!item.empty() && *end == '\0' && value > 0 && value <= 2147483647L) scores.push_back(int(value));
    }
    return scores;
}
