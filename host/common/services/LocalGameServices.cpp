/*
 * Answers the game's score and achievement calls from local storage. Platform calls arrive through
 * the lambdas of registerMethods, which check the arguments and hand them to the class's own
 * methods. Best scores, score histories and achievement percentages live in UserDefault, each
 * under its own prefix, while the sign-in flag and the opened views live in a Session in memory.
 * Signing in is only noted: no score or achievement call depends on it.
 */
#include "host/common/services/LocalGameServices.h"
#include "Common/platform/PlatformMethods.h"

#include "engine/platform/PlatformRegistry.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <sstream>

namespace host {

using engine::PlatformArgs;
using engine::PlatformRegistry;
using engine::PlatformValue;

namespace {

// Each prefix ends in a dot, so a search for the scores does not also match the
// "GameServices.ScoreHistory." keys.
const std::string kScorePrefix = "GameServices.Score.";
const std::string kHistoryPrefix = "GameServices.ScoreHistory.";
const std::string kAchievementPrefix = "GameServices.Achievement.";

struct Session {
    bool signedIn = false;
    std::vector<std::string> viewsShown;
};

// One session for the whole process, made at first use. resetSession() replaces its contents and
// leaves the stored scores alone.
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
    // Values of another type under the prefix are passed over. The prefix is cut off the result:
    // "GameServices.Score.abc" gives "abc".
    for (const auto& [key, value] : store().entries())
        if (key.compare(0, prefix.size(), prefix) == 0 && value.type == engine::UserDefault::Type::Int)
            out.emplace_back(key.substr(prefix.size()), store().getIntegerForKey(key));
    return out;
}

// A string and an int argument, as the JNI signature (Ljava/lang/String;I)V
// passes them.
bool stringAndInt(const PlatformArgs& args, std::string& text, int& number) {
    // The outputs are written only once both arguments have the right type, and further arguments
    // are ignored.
    if (args.size() < 2) return false;
    const auto* s = std::get_if<std::string>(&args[0]);
    const auto* n = std::get_if<int>(&args[1]);
    if (!s || !n) return false;
    text = *s;
    number = *n;
    return true;
}

// The game draws the views itself; the services keep the record of which it opened.
PlatformValue recordView(const char* name) {
    // Opening the same view twice leaves two entries, in the order of opening.
    session().viewsShown.emplace_back(name);
    return PlatformValue();
}

// The history oldest first, joined by commas, as in "120,300,90". A missing id and an id without
// scores both give an empty string.
std::string postedScores(const PlatformArgs& args) {
    const auto* id = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    if (!id) return "";
    std::string text;
    for (int v : LocalGameServices::scoreHistory(*id))
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

} // namespace

void LocalGameServices::submitScore(const std::string& id, int score) {
    // The hasKey test lets a first score of 0 or less be stored: bestScore() answers 0 for an
    // unknown id, and such a score does not beat that.
    if (score > bestScore(id) || !store().hasKey(kScorePrefix + id))
        store().setIntegerForKey(kScorePrefix + id, score);
    std::vector<int> history = scoreHistory(id);
    history.push_back(score);
    // The oldest scores are cut, so the latest kHistoryLength remain. Equal scores are not merged:
    // the same score posted twice stands twice.
    if (history.size() > size_t(kHistoryLength))
        history.erase(history.begin(), history.end() - kHistoryLength);
    std::string text;
    for (int v : history)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    store().setStringForKey(kHistoryPrefix + id, text);
}

// Progress only rises: after 50, a 30 is ignored and a 150 is stored as 100. A first 0 is not
// written, since it does not exceed the default, so dump() leaves that achievement out.
void LocalGameServices::updateAchievement(const std::string& id, int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent > achievementPercent(id)) store().setIntegerForKey(kAchievementPrefix + id, percent);
}

int LocalGameServices::bestScore(const std::string& id) {
    return store().getIntegerForKey(kScorePrefix + id, 0);
}

// Splits the text that submitScore() joined: "120,300,90" gives three numbers, an empty text none.
// An item that is not a number counts as 0.
std::vector<int> LocalGameServices::scoreHistory(const std::string& id) {
    std::vector<int> out;
    std::stringstream in(store().getStringForKey(kHistoryPrefix + id));
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(std::atoi(item.c_str()));
    return out;
}

int LocalGameServices::achievementPercent(const std::string& id) {
    return store().getIntegerForKey(kAchievementPrefix + id, 0);
}

nlohmann::json LocalGameServices::dump() {
    // Both start as objects, so with nothing stored they come out as {} and not as null.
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

void LocalGameServices::registerMethods(const std::string& appClass) {
    PlatformRegistry::registerMethod(appClass, platform_methods::kGameServicesIsAvailable,
                                     [](const PlatformArgs&) { return PlatformValue(true); });
    PlatformRegistry::registerMethod(appClass, platform_methods::kGameServicesSignIn,
                                     [](const PlatformArgs&) {
                                         session().signedIn = true;
                                         return PlatformValue();
                                     });
    PlatformRegistry::registerMethod(appClass, platform_methods::kGameServicesSubmitScore,
                                     [](const PlatformArgs& args) {
                                         std::string id;
                                         int score = 0;
                                         // A call with wrong arguments is dropped without an
                                         // error; the game gets the same empty value either way.
                                         if (stringAndInt(args, id, score)) submitScore(id, score);
                                         return PlatformValue();
                                     });
    PlatformRegistry::registerMethod(appClass, platform_methods::kGameServicesUpdateAchievement,
                                     [](const PlatformArgs& args) {
                                         std::string id;
                                         int percent = 0;
                                         if (stringAndInt(args, id, percent)) updateAchievement(id, percent);
                                         return PlatformValue();
                                     });
    PlatformRegistry::registerMethod(appClass, platform_methods::kGameServicesShowLeaderboards,
                                     [](const PlatformArgs&) { return recordView("leaderboards"); });
    PlatformRegistry::registerMethod(appClass, platform_methods::kGameServicesShowAchievements,
                                     [](const PlatformArgs&) { return recordView("achievements"); });
    PlatformRegistry::registerMethod(appClass, platform_methods::kGameServicesViewsInGame,
                                     [](const PlatformArgs&) { return PlatformValue(true); });
    PlatformRegistry::registerMethod(
        appClass, platform_methods::kGameServicesPostedScores,
        [](const PlatformArgs& args) { return PlatformValue(postedScores(args)); });
}

} // namespace host
