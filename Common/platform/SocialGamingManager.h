#pragma once
// Sign-in, leaderboards and achievements of the game-services platform.
#include "Common/AppLifetime.h"

#include <vector>

class SocialGamingManager {
public:
    // The one SocialGamingManager of the game's lifetime (Common/AppLifetime.h); stops the program, naming
    // the caller, outside it.
    static SocialGamingManager* Instance(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        if (!Singleton) AppLifetime::Missing("SocialGamingManager::Instance()", file, line);
        return Singleton;
    }
    // Null outside it, for what may run then (destructors while the game goes, objects outliving it).
    static SocialGamingManager* InstanceOrNull() { return Singleton; }

    SocialGamingManager();
    ~SocialGamingManager();

    bool IsAvailable();
    void AuthenticatePlayer();
    // Scores below 1 are never posted; the category is for the caller only.
    void SubmitScore(int score, const char* leaderboardId, const char* category);
    // Progress of 0 or less is never posted; the percent is posted as a whole number.
    void SubmitAchievement(const char* achievementId, float percent);
    void ShowLeaderboard(const char* leaderboardId);
    void ShowAchievements();
    // Services with no views of their own (ours, on the desktop and the web): the game draws the leaderboard
    // and the achievements itself. False where the platform shows them.
    bool AreViewsInGame();
    // The scores posted to a leaderboard, oldest first; none where the platform does not say.
    std::vector<int> GetPostedScores(const char* leaderboardId);
    void ResetAchievements() {}

private:
    static SocialGamingManager* Singleton;
};
