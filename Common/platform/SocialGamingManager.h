#pragma once
// Sign-in, leaderboards and achievements of the game-services platform.

class SocialGamingManager {
public:
    static SocialGamingManager* Instance();
    static SocialGamingManager* Singleton;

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
    void ResetAchievements() {}
};
