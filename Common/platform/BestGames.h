#pragma once
// The best games the platform side keeps with their replays, best score first, and watching one of them.
// What it answers is outside input: a list that is not JSON gives no games, and a game with a missing or
// mistyped field is left out.
#include <string>
#include <vector>

struct BestGame {
    std::string id; // names the replay to the platform side
    int score = 0;
    int wave = 0;
    int stage = 0;
    std::string date; // YYYY-MM-DD
};

namespace best_games {

inline constexpr int kMaxGames = 10;

// Whether the platform side keeps replays at all.
bool HasReplays();
std::vector<BestGame> Fetch();
std::vector<BestGame> Parse(const std::string& json);
// False when the replay could not start.
bool Watch(const std::string& id);

} // namespace best_games
