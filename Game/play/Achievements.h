#pragma once
// What the game reports to the game services: the two leaderboards and the achievements, each with the
// opaque 18-character identifier this build is registered under, the lifetime value it follows and its
// target.
#include <span>
#include <string>
#include <vector>

class GameManager;

inline constexpr const char* kScoreLeaderboardId = "GFLB000000000POINT";
inline constexpr const char* kKillsLeaderboardId = "GFLB0000000000KILL";

struct AchievementGoal {
    const char* id;
    int (GameManager::*current)(); // a lifetime total or best result
    int target;
    const char* noun; // what the target counts, for the title: "HEADSHOT KILLS"
};

// Reported at game over when the services are there, in this order.
std::span<const AchievementGoal> GameOverAchievements();

// Headshot and legshot kills together, each counted up to its cap: the caps add up to the target.
struct ShotMixGoal {
    const char* id;
    int headshotCap;
    int legshotCap;
    int Target() const { return headshotCap + legshotCap; }
    int Current(GameManager& manager) const;
};

// Shot mix 1 to 4: at every game over, and each when its music track (2 to 5) unlocks.
std::span<const ShotMixGoal> ShotMixAchievements();

// Every achievement in the order above, for the achievements panel: its title, the lifetime value and the
// target (done once it is reached).
struct AchievementProgress {
    std::string title;
    int current;
    int target;
    bool IsDone() const { return current >= target; }
};
std::vector<AchievementProgress> AchievementProgressList(GameManager& manager);
