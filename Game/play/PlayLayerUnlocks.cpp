// Milestones in the lifetime totals unlock music tracks and stages: each is saved at once, announced in
// the banner and with a sound. Several can come in one check; the last banner is the one left showing.
#include "Game/app/GameManager.h"
#include "Game/play/Achievements.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"

#include <cstdio>

namespace {

using G = GameManager;

// Both counts at least their threshold.
struct MusicCondition {
    int track;
    int (G::*first)();
    int firstNeeded;
    int (G::*second)();
    int secondNeeded;
};

// In the order they are checked. The bombie and falling counters only count once track 5 is unlocked.
constexpr MusicCondition kMusicConditions[] = {
    {2, &G::getTotalHeadshotKills, 50, &G::getTotalLegshotKills, 25},
    {3, &G::getTotalHeadshotKills, 100, &G::getTotalLegshotKills, 50},
    {4, &G::getTotalHeadshotKills, 150, &G::getTotalLegshotKills, 75},
    {5, &G::getTotalHeadshotKills, 200, &G::getTotalLegshotKills, 100},
    {6, &G::getUnlockMusicBombieKills, 100, &G::getUnlockMusicFallingKills, 75},
    {7, &G::getUnlockMusicBombieKills, 200, &G::getUnlockMusicFallingKills, 150},
    {8, &G::getUnlockMusicBombieKills, 300, &G::getUnlockMusicFallingKills, 225},
    {9, &G::getUnlockMusicBombieKills, 400, &G::getUnlockMusicFallingKills, 300},
    {10, &G::getUnlockMusicBombieKills, 500, &G::getUnlockMusicFallingKills, 375},
};

struct StageCondition {
    int stage;
    int throwingKillsNeeded;
};
constexpr StageCondition kStageConditions[] = {{2, 250}, {3, 500}};

// Tracks 2 to 5 complete the shot mix of the same rank.
constexpr int kFirstShotMixTrack = 2;

bool Holds(const MusicCondition& c, G& manager) {
    return (manager.*c.first)() >= c.firstNeeded && (manager.*c.second)() >= c.secondNeeded;
}

void Announce(PlayLayer& layer, const char* format, int number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    layer.ShowMessage(text, 0.7f);
}

} // namespace

void PlayLayer::CheckForMusicUnlock() {
    GameManager* manager = GameManager::Instance();
    const auto shotMix = ShotMixAchievements();
    for (const MusicCondition& c : kMusicConditions) {
        if (manager->IsMusicUnlocked(c.track) || !Holds(c, *manager)) continue;
        manager->SetMusicUnlocked(c.track);
        GameTrace::OnUnlock("music", c.track - 1);
        manager->SaveUserDefault(true, "unlock");
        const size_t rank = size_t(c.track - kFirstShotMixTrack);
        if (rank < shotMix.size())
            GameManager::UpdateAchievement(shotMix[rank].id, shotMix[rank].Current(*manager),
                                           shotMix[rank].Target(), false);
        Announce(*this, "MUSIC No.%i UNLOCKED!", c.track);
        manager->setPlayMusicTrack(c.track);
        manager->PlaySound("achievement_unlocked");
    }
}

void PlayLayer::CheckForStageUnlock() {
    GameManager* manager = GameManager::Instance();
    const int throwingKills = manager->getTotalThrowingKills();
    for (const StageCondition& c : kStageConditions) {
        if (throwingKills < c.throwingKillsNeeded || manager->IsStageUnlocked(c.stage)) continue;
        manager->SetStageUnlocked(c.stage);
        GameTrace::OnUnlock("stage", c.stage - 1);
        manager->SaveUserDefault(true, "unlock");
        Announce(*this, "STAGE No.%i UNLOCKED!", c.stage);
        manager->PlaySound("achievement_unlocked");
    }
}
