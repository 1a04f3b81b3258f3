#pragma once
// The game services of the desktop and the web: always available, signed in at
// once, scores and achievement progress kept in the user-default store under keys
// of their own ("GameServices.…"; in a browser the store lives in IndexedDB).
// They have no views of their own: the game draws its leaderboard and
// achievements, and the services record which of the two it opened. They are written with the game's next
// save (it flushes right after posting at game over), so a post never flushes the game's progress half-way
// through its own save. The progress hash does not cover these keys.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace host {

class LocalGameServices {
public:
    // Registers the game-services methods under the app class.
    static void registerMethods(const std::string& appClassName);

    static void submitScore(const std::string& leaderboardId, int score);
    static void updateAchievement(const std::string& achievementId, int percent);
    static int bestScore(const std::string& leaderboardId);                 // 0 when none was posted
    static std::vector<int> scoreHistory(const std::string& leaderboardId); // oldest first
    static int achievementPercent(const std::string& achievementId);        // 0 when none was posted

    // {"scores": {id: best}, "achievements": {id: percent}, "signedIn": bool,
    // "viewsShown": [...]}
    static nlohmann::json dump();
    // Forgets what this run recorded (sign-in, views shown); the stored values
    // stay.
    static void resetSession();

    static constexpr int kHistoryLength = 50;
};

} // namespace host
