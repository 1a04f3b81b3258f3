// The zombies' kill reports: each counts its kill in the game's counters and the lifetime totals, scores
// it, shows the extra points at the spot and runs what follows from it (unlocks, the falling chain). Every
// report but the back kill holds the plain kill, scored within the report's own trace event.
#include "Game/app/GameManager.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/Points.h"
#include "Game/trace/GameTrace.h"

using engine::Vec2;

namespace {

// The unlock counters of bombie and falling kills count only once this track is unlocked.
constexpr int kTrackOfKillCounters = 5;

bool KillCountersRun() {
    return GameManager::Instance()->IsMusicUnlocked(kTrackOfKillCounters);
}

// A spot beside the zombie, in fractions of its half size from (x, y).
Vec2 Beside(Zombie* zombie, float y, float halfHeights) {
    return Vec2(zombie->GetPositionX() + 0.2f * zombie->GetHalfSizeX(),
                y + halfHeights * zombie->GetHalfSizeY());
}

} // namespace

void PlayLayer::OnZombieKill(Zombie* zombie) {
    const GameTrace::KillScope trace("kill", zombie->zombieType, m_counters.score);
    CountZombieKill(zombie);
}

void PlayLayer::CountZombieKill(Zombie* zombie) {
    GameManager* manager = GameManager::Instance();
    ++manager->totalKills;
    ++m_counters.kills;
    IncreaseScore(points::kKill);
    if (!zombie->isBombie) return;
    ++manager->totalBombieKills;
    ++m_counters.bombieKills;
    if (!KillCountersRun()) return;
    ++manager->unlockMusicBombieKills;
    CheckForMusicUnlock();
}

void PlayLayer::OnZombieRisingKill(Zombie* zombie) {
    const GameTrace::KillScope trace("rising", zombie->zombieType, m_counters.score);
    CountZombieKill(zombie);
}

void PlayLayer::OnZombieBodyshotKill(Zombie* zombie) {
    const GameTrace::KillScope trace("bodyshot", zombie->zombieType, m_counters.score);
    ++GameManager::Instance()->totalBodyshotKills;
    ++m_counters.bodyshotKills;
    CountZombieKill(zombie);
}

void PlayLayer::OnZombieHeadshotKill(Zombie* zombie) {
    const GameTrace::KillScope trace("headshot", zombie->zombieType, m_counters.score);
    ++GameManager::Instance()->totalHeadshotKills;
    ++m_counters.headshotKills;
    CountZombieKill(zombie);
    ScoreAt(points::kHeadshot, Beside(zombie, zombie->GetPositionY(), 0.75f));
    CheckForMusicUnlock();
}

void PlayLayer::OnZombieLegshotKill(Zombie* zombie) {
    const GameTrace::KillScope trace("legshot", zombie->zombieType, m_counters.score);
    ++GameManager::Instance()->totalLegshotKills;
    ++m_counters.legshotKills;
    CountZombieKill(zombie);
    ScoreAt(points::kLegshot, Beside(zombie, zombie->GetPositionY(), -0.25f));
    CheckForMusicUnlock();
}

void PlayLayer::OnZombieThrowingKill(Zombie* zombie) {
    const GameTrace::KillScope trace("throwing", zombie->zombieType, m_counters.score);
    ++GameManager::Instance()->totalThrowingKills;
    ++m_counters.throwingKills;
    CountZombieKill(zombie);
    CheckForStageUnlock();
}

// Only its head was out of the ground.
void PlayLayer::OnZombieRisingHeadKill(Zombie* zombie) {
    const GameTrace::KillScope trace("risingHead", zombie->zombieType, m_counters.score);
    ++GameManager::Instance()->totalRisingHeadKills;
    CountZombieKill(zombie);
    ScoreAt(points::kRisingHead, zombie->GetPosition());
}

// A bombie shot in its jump is worth twice one shot as it lands.
void PlayLayer::OnZombieJumpingInKill(Zombie* zombie) {
    const GameTrace::KillScope trace("jumpingIn", zombie->zombieType, m_counters.score);
    CountZombieKill(zombie);
    const float y = zombie->GetJumpingInZombiePositionY();
    if (zombie->IsLanding()) {
        ScoreAt(points::kJumpingInLanding, Beside(zombie, y, -0.25f));
    } else {
        ScoreAt(points::kJumpingInAir, Beside(zombie, y, 0));
    }
}

// Shot in the air it adds to the chain of falling kills; shot as it lands it leaves the chain as it is.
void PlayLayer::OnZombieFallingKill(Zombie* zombie) {
    const GameTrace::KillScope trace("falling", zombie->zombieType, m_counters.score);
    GameManager* manager = GameManager::Instance();
    ++manager->totalFallingKills;
    ++m_counters.fallingKills;
    if (KillCountersRun()) {
        ++manager->unlockMusicFallingKills;
        CheckForMusicUnlock();
    }
    CountZombieKill(zombie);
    const float y = zombie->GetFallingZombiePositionY();
    if (zombie->IsLanding()) {
        ScoreAt(points::kFallingLanding, Beside(zombie, y, -0.25f));
        return;
    }
    ScoreAt(points::kFallingAir, Beside(zombie, y, 0));
    if (CheckForChainKill(++m_counters.fallingKillsInRow)) m_counters.fallingKillsInRow = 0;
}

// Besides the zombie's own kill: it adds no kill of its own.
void PlayLayer::OnZombieBackKill(Zombie* zombie) {
    const GameTrace::KillScope trace("back", zombie->zombieType, m_counters.score);
    ++GameManager::Instance()->totalBackKills;
    ScoreAt(points::kBack, Beside(zombie, zombie->GetPositionY(), -0.25f));
}
