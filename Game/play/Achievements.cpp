/*
 * Two compile-time tables describe the achievements: plain goals that compare one GameManager
 * value with a target, and shot mixes that add two capped kill totals. Callers get the tables as
 * spans, while AchievementProgressList walks both and turns each row into a title, a current value
 * and a target. No progress is stored here: current values are read from the GameManager passed in
 * at the time of the call.
 */
#include "Game/play/Achievements.h"

#include "Game/app/GameManager.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using G = GameManager;
// Rows may share a getter with different targets, so one total can satisfy several at once: 1000
// kills meet the first two rows. Row order is also the order of the panel's list.
constexpr AchievementGoal kGameOverGoals[] = {
    {"GFAC00000000000001", &G::getTotalKills, 100, "KILLS"},
    {"GFAC00000000000002", &G::getTotalKills, 1000, "KILLS"},
    {"GFAC00000000000003", &G::getTotalKills, 10000, "KILLS"},
    {"GFAC00000000000004", &G::getTotalKills, 100000, "KILLS"},
    {"GFAC00000000000005", &G::getTotalKills, 1000000, "KILLS"},
    {"GFAC00000000000006", &G::getTotalHeadshotKills, 100, "HEADSHOT KILLS"},
    {"GFAC00000000000007", &G::getTotalHeadshotKills, 1000, "HEADSHOT KILLS"},
    {"GFAC00000000000008", &G::getTotalHeadshotKills, 10000, "HEADSHOT KILLS"},
    {"GFAC00000000000009", &G::getTotalLegshotKills, 100, "LEGSHOT KILLS"},
    {"GFAC00000000000010", &G::getTotalLegshotKills, 1000, "LEGSHOT KILLS"},
    {"GFAC00000000000011", &G::getTotalLegshotKills, 10000, "LEGSHOT KILLS"},
    {"GFAC00000000000012", &G::getTotalFallingKills, 500, "FALLING KILLS"},
    {"GFAC00000000000013", &G::getTotalBombieKills, 10000, "BOMBIE KILLS"},
    {"GFAC00000000000014", &G::getTotalBackKills, 500, "BACK KILLS"},
    {"GFAC00000000000015", &G::getTotalRisingHeadKills, 1000, "RISING HEAD KILLS"},
    {"GFAC00000000000016", &G::getTotalCriticalKills, 500, "CRITICAL KILLS"},
    {"GFAC00000000000017", &G::getTotalHeadJuggleKills, 50, "HEAD JUGGLE KILLS"},
    {"GFAC00000000000018", &G::getTotalHeadBowlingKills, 100, "HEAD BOWLING KILLS"},
    {"GFAC00000000000019", &G::getTotalHeadKills, 250, "HEAD KILLS"},
    {"GFAC00000000000020", &G::getTotalMultiKills, 250, "MULTI KILLS"},
    {"GFAC00000000000021", &G::getTotalChainKills, 250, "CHAIN KILLS"},
    {"GFAC00000000000022", &G::getBestWavesSurvived, 10, "WAVES SURVIVED"},
    {"GFAC00000000000023", &G::getBestWavesSurvived, 25, "WAVES SURVIVED"},
    {"GFAC00000000000024", &G::getBestWavesSurvived, 50, "WAVES SURVIVED"},
    {"GFAC00000000000025", &G::getBestWavesSurvived, 75, "WAVES SURVIVED"},
    {"GFAC00000000000026", &G::getBestWavesSurvived, 99, "WAVES SURVIVED"},
    {"GFAC00000000000027", &G::getTotalThrowingKills, 250, "THROWING KILLS"},
    {"GFAC00000000000028", &G::getTotalThrowingKills, 500, "THROWING KILLS"},
};

constexpr ShotMixGoal kShotMixGoals[] = {
    {"GFAC00000000000029", 50, 25},
    {"GFAC00000000000030", 100, 50},
    {"GFAC00000000000031", 150, 75},
    {"GFAC00000000000032", 200, 100},
};

// The length is counted up to the terminating null, so a dropped or doubled character in an
// identifier stops the build.
constexpr bool IsPlatformId(std::string_view id) {
    return id.size() == 18;
}
static_assert(IsPlatformId(kScoreLeaderboardId) && IsPlatformId(kKillsLeaderboardId));
static_assert(std::all_of(std::begin(kGameOverGoals), std::end(kGameOverGoals),
                          [](const AchievementGoal& g) { return IsPlatformId(g.id); }));
static_assert(std::all_of(std::begin(kShotMixGoals), std::end(kShotMixGoals),
                          [](const ShotMixGoal& g) { return IsPlatformId(g.id); }));

} // namespace

// The span views a static array, so it stays valid for the whole run and nothing is copied.
std::span<const AchievementGoal> GameOverAchievements() {
    return kGameOverGoals;
}

std::span<const ShotMixGoal> ShotMixAchievements() {
    return kShotMixGoals;
}

// Capping each total before adding keeps a surplus of one kind from replacing the other. With caps
// 50 and 25, 80 headshots and 10 legshots give 50 + 10 = 60 of 75, so the target is reached only
// when both caps are.
int ShotMixGoal::Current(GameManager& manager) const {
    return std::min(manager.getTotalHeadshotKills(), headshotCap) +
           std::min(manager.getTotalLegshotKills(), legshotCap);
}

namespace {

std::string Number(int value) {
    char text[24];
    GameManager::FormatScoreText(value, text, int(sizeof(text)));
    // The return value copies the characters out of the local buffer before it goes.
    return text;
}

} // namespace

std::vector<AchievementProgress> AchievementProgressList(GameManager& manager) {
    std::vector<AchievementProgress> list;
    // The value is passed on uncapped and can exceed the target, unlike a shot mix's.
    for (const AchievementGoal& goal : kGameOverGoals)
        list.push_back({Number(goal.target) + " " + goal.noun, (manager.*goal.current)(), goal.target});
    for (const ShotMixGoal& goal : kShotMixGoals)
        list.push_back(
            {"SHOT MIX: " + Number(goal.headshotCap) + " HEAD, " + Number(goal.legshotCap) + " LEG",
             goal.Current(manager), goal.Target()});
    return list;
}
