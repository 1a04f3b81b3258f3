/*
 * Answers the game's platform calls for scores and achievements out of the user-default store. The
 * registered methods unpack their arguments and call the static functions here, which read and
 * write prefixed keys; the texts and the dump list those keys again by prefix. Sign-in and the
 * views shown live in one Session in memory, which can be reset without touching the store.
 */
#include "host/desktop/services/LocalGameServices.h"

#include "engine/platform/PlatformRegistry.h"
#include "engine/storage/UserDefault.h"
#include "host/desktop/DumpSections.h"

#include <SDL.h>

#include <algorithm>
#include <sstream>

namespace host {

using engine::PlatformArgs;
using engine::PlatformRegistry;
using engine::PlatformValue;

namespace {

// The closing dot matters to the prefix search: "GameServices.ScoreHistory.x" does not start with
// "GameServices.Score.", so histories are not listed as scores.
const std::string kScorePrefix = "GameServices.Score.";
const std::string kHistoryPrefix = "GameServices.ScoreHistory.";
const std::string kAchievementPrefix = "GameServices.Achievement.";

struct Session {
    bool signedIn = false;
    std::vector<std::string> viewsShown;
};

// A function-local static, built at first use, so it does not depend on the order of static
// initialisation.
Session& session() {
    static Session s;
    return s;
}

engine::UserDefault& store() {
    return engine::UserDefault::instance();
}

// Every (id, value) stored under `prefix`, in key order.
std::vector<std::pair<std::string, int>> storedValues(const std::string& prefix) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [key, value] : store().entries())
        if (key.compare(0, prefix.size(), prefix) == 0 && value.type == engine::UserDefault::Type::Int)
            out.emplace_back(key.substr(prefix.size()), store().getIntegerForKey(key));
    return out;
}

// A string and an int argument, as the JNI signature (Ljava/lang/String;I)V
// passes them.
bool stringAndInt(const PlatformArgs& args, std::string& text, int& number) {
    // Nothing is written to `text` or `number` unless both arguments are there and of the right
    // type.
    if (args.size() < 2) return false;
    const auto* s = std::get_if<std::string>(&args[0]);
    const auto* n = std::get_if<int>(&args[1]);
    if (!s || !n) return false;
    text = *s;
    number = *n;
    return true;
}

void showView(const char* name, const char* title, const std::string& text, bool showViews) {
    // Recorded before the message box, which blocks until it is closed. Showing a view twice
    // records it twice.
    session().viewsShown.emplace_back(name);
    if (showViews) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text.c_str(), nullptr);
}

const DumpSectionRegistrar dumpSection("gameServices", [](nlohmann::json& root) {
    root["gameServices"] = LocalGameServices::dump();
});

} // namespace

void LocalGameServices::submitScore(const std::string& id, int score) {
    // bestScore gives 0 for a missing key too, so hasKey lets a first score of 0 or below in. A
    // first -5 is stored though -5 > 0 is false; a later -3 then replaces it.
    if (score > bestScore(id) || !store().hasKey(kScorePrefix + id))
        store().setIntegerForKey(kScorePrefix + id, score);
    std::vector<int> history = scoreHistory(id);
    history.push_back(score);
    // Drops the oldest from the front: with 51 entries and a limit of 50, one goes.
    if (history.size() > size_t(kHistoryLength))
        history.erase(history.begin(), history.end() - kHistoryLength);
    std::string text;
    // Joined with commas and no spaces, as scoreHistory splits it: 12, 7 and 30 become "12,7,30".
    for (int v : history)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    store().setStringForKey(kHistoryPrefix + id, text);
}

void LocalGameServices::updateAchievement(const std::string& id, int percent) {
    // Progress only rises: 140 counts as 100, and 30 after 50 changes nothing. A first 0 is not
    // above the default 0, so it stores no key and the achievement stays unlisted.
    percent = std::clamp(percent, 0, 100);
    if (percent > achievementPercent(id)) store().setIntegerForKey(kAchievementPrefix + id, percent);
}

int LocalGameServices::bestScore(const std::string& id) {
    return store().getIntegerForKey(kScorePrefix + id, 0);
}

std::vector<int> LocalGameServices::scoreHistory(const std::string& id) {
    std::vector<int> out;
    std::stringstream in(store().getStringForKey(kHistoryPrefix + id));
    std::string item;
    // Empty items are skipped, and atoi turns an item that does not start with a number into 0.
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(std::atoi(item.c_str()));
    return out;
}

int LocalGameServices::achievementPercent(const std::string& id) {
    return store().getIntegerForKey(kAchievementPrefix + id, 0);
}

std::string LocalGameServices::leaderboardsText() {
    std::string text;
    // The count is the length of the kept history, so it goes no higher than kHistoryLength.
    for (const auto& [id, best] : storedValues(kScorePrefix))
        text += id + ": best " + std::to_string(best) + " (" + std::to_string(scoreHistory(id).size()) +
                " posted)\n";
    return text.empty() ? "No scores yet." : text;
}

std::string LocalGameServices::achievementsText() {
    std::string text;
    for (const auto& [id, percent] : storedValues(kAchievementPrefix))
        text += id + ": " + std::to_string(percent) + "%\n";
    return text.empty() ? "No achievements yet." : text;
}

nlohmann::json LocalGameServices::dump() {
    // Made as objects explicitly, so that with nothing stored they dump as {} and not null.
    nlohmann::json scores = nlohmann::json::object(), achievements = nlohmann::json::object();
    for (const auto& [id, best] : storedValues(kScorePrefix))
        scores[id] = best;
    for (const auto& [id, percent] : storedValues(kAchievementPrefix))
        achievements[id] = percent;
    return {{"scores", scores},
            {"achievements", achievements},
            {"signedIn", session().signedIn},
            {"viewsShown", session().viewsShown}};
}

void LocalGameServices::resetSession() {
    session() = Session();
}

// The signatures are JNI ones: Z is a boolean result, V none. The V methods return an empty
// PlatformValue.
void LocalGameServices::registerMethods(const std::string& appClass, bool showViews) {
    PlatformRegistry::registerMethod(appClass, "gameServicesIsAvailable", "()Z",
                                     [](const PlatformArgs&) { return PlatformValue(true); });
    PlatformRegistry::registerMethod(appClass, "gameServicesSignIn", "()V", [](const PlatformArgs&) {
        session().signedIn = true;
        return PlatformValue();
    });
    PlatformRegistry::registerMethod(appClass, "gameServicesSubmitScore", "(Ljava/lang/String;I)V",
                                     [](const PlatformArgs& args) {
                                         std::string id;
                                         int score = 0;
                                         // A call with missing or mistyped arguments is dropped
                                         // without an error, and the game gets the same empty
                                         // result.
                                         if (stringAndInt(args, id, score)) submitScore(id, score);
                                         return PlatformValue();
                                     });
    PlatformRegistry::registerMethod(appClass, "gameServicesUpdateAchievement", "(Ljava/lang/String;I)V",
                                     [](const PlatformArgs& args) {
                                         std::string id;
                                         int percent = 0;
                                         if (stringAndInt(args, id, percent)) updateAchievement(id, percent);
                                         return PlatformValue();
                                     });
    // `showViews` is captured by value because the lambda runs after registerMethods has returned.
    PlatformRegistry::registerMethod(
        appClass, "gameServicesShowLeaderboards", "()V", [showViews](const PlatformArgs&) {
            showView("leaderboards", "Leaderboards", leaderboardsText(), showViews);
            return PlatformValue();
        });
    PlatformRegistry::registerMethod(
        appClass, "gameServicesShowAchievements", "()V", [showViews](const PlatformArgs&) {
            showView("achievements", "Achievements", achievementsText(), showViews);
            return PlatformValue();
        });
}

} // namespace host
