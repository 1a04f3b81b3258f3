// The zombies' kill reports: each counts its kill in the game's counters and scores it. The bonuses, the
// lifetime totals and the texts at the spot come with scoring.
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"

namespace {

constexpr int kKillPoints = 10;

} // namespace

void PlayLayer::OnZombieKill(Zombie* zombie) {
    const GameTrace::KillScope trace("kill", zombie->zombieType, m_counters.score);
    CountZombieKill(zombie);
}

// The kill inside every report: its count and points, in the report's own event.
void PlayLayer::CountZombieKill(Zombie* zombie) {
    ++m_counters.kills;
    IncreaseScore(kKillPoints);
    if (zombie->isBombie) ++m_counters.bombieKills;
}

void PlayLayer::OnZombieHeadshotKill(Zombie* zombie) {
    const GameTrace::KillScope trace("headshot", zombie->zombieType, m_counters.score);
    ++m_counters.headshotKills;
    CountZombieKill(zombie);
}

void PlayLayer::OnZombieBodyshotKill(Zombie* zombie) {
    const GameTrace::KillScope trace("bodyshot", zombie->zombieType, m_counters.score);
    ++m_counters.bodyshotKills;
    CountZombieKill(zombie);
}

void PlayLayer::OnZombieLegshotKill(Zombie* zombie) {
    const GameTrace::KillScope trace("legshot", zombie->zombieType, m_counters.score);
    ++m_counters.legshotKills;
    CountZombieKill(zombie);
}

// Besides the zombie's own kill: it adds no kill of its own.
void PlayLayer::OnZombieBackKill(Zombie* zombie) {
    const GameTrace::KillScope trace("back", zombie->zombieType, m_counters.score);
    IncreaseScore(kKillPoints);
}

void PlayLayer::OnZombieFallingKill(Zombie* zombie) {
    const GameTrace::KillScope trace("falling", zombie->zombieType, m_counters.score);
    ++m_counters.fallingKills;
    CountZombieKill(zombie);
}

void PlayLayer::OnZombieJumpingInKill(Zombie* zombie) {
    const GameTrace::KillScope trace("jumpingIn", zombie->zombieType, m_counters.score);
    CountZombieKill(zombie);
}

void PlayLayer::OnZombieRisingKill(Zombie* zombie) {
    const GameTrace::KillScope trace("rising", zombie->zombieType, m_counters.score);
    CountZombieKill(zombie);
}

void PlayLayer::OnZombieRisingHeadKill(Zombie* zombie) {
    const GameTrace::KillScope trace("risingHead", zombie->zombieType, m_counters.score);
    CountZombieKill(zombie);
}

void PlayLayer::OnZombieThrowingKill(Zombie* zombie) {
    const GameTrace::KillScope trace("throwing", zombie->zombieType, m_counters.score);
    ++m_counters.throwingKills;
    CountZombieKill(zombie);
}
