/*
 * Turns the platform's JSON text into a short, sorted list of games, and passes a chosen game's id
 * back to start its replay. Fetch is Parse applied to the platform's answer, so Parse can be used
 * alone on any text.
 */
#include "Common/platform/BestGames.h"

#include "Common/platform/PlatformCall.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace platform_call;

namespace best_games {

namespace {

bool ReadInt(const nlohmann::json& game, const char* key, int& out) {
    const auto it = game.find(key);
    if (it == game.end() || !it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    // The value is read as 64 bits so that 2147483648 is refused here instead of wrapping to a
    // negative int.
    if (value < 0 || value > 2147483647LL) return false;
    out = int(value);
    return true;
}

bool ReadString(const nlohmann::json& game, const char* key, std::string& out) {
    const auto it = game.find(key);
    if (it == game.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// A failure can leave out partly filled, so the caller must drop it. An empty id is refused too.
bool ReadGame(const nlohmann::json& game, BestGame& out) {
    return game.is_object() && ReadString(game, "id", out.id) && !out.id.empty() &&
           ReadInt(game, "score", out.score) && ReadInt(game, "wave", out.wave) &&
           ReadInt(game, "stage", out.stage) && ReadString(game, "date", out.date);
}

} // namespace

bool HasReplays() {
    return Has(AppClass(), platform_methods::kReplayBestGames);
}

std::vector<BestGame> Fetch() {
    return Parse(CallString(AppClass(), platform_methods::kReplayBestGames, "[]"));
}

std::vector<BestGame> Parse(const std::string& text) {
    std::vector<BestGame> games;
    // The false argument turns off exceptions: bad text gives a discarded value, which is not an
    // array.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return games;
    for (const nlohmann::json& entry : list) {
        BestGame game;
        if (ReadGame(entry, game)) games.push_back(std::move(game));
    }
    // Equal scores keep the platform's order. Sorting comes before the cut, so of 12 games the two
    // lowest are dropped.
    std::stable_sort(games.begin(), games.end(),
                     [](const BestGame& a, const BestGame& b) { return a.score > b.score; });
    if (games.size() > size_t(kMaxGames)) games.resize(size_t(kMaxGames));
    return games;
}

bool Watch(const std::string& id) {
    return CallBool(AppClass(), platform_methods::kReplayWatch, {id});
}

} // namespace best_games
