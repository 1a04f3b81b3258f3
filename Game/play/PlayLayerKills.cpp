// The zombies' kill reports: each counts its kill in the game's counters and scores it. The bonuses, the
// lifetime totals and the texts at the spot come with scoring.
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"

namespace {

constexpr int kKillPoints = 10;

} // namespace

void PlayLayer::OnZombieKill(Zombie* zombie) {
    ++m_counters.kills;
    IncreaseScore(kKillPoints);
    if (zombie->isBombie) ++m_counters.bombieKills;
}

void PlayLayer::OnZombieHeadshotKill(Zombie* zombie) {
    ++m_counters.headshotKills;
    OnZombieKill(zombie);
}

void PlayLayer::OnZombieBodyshotKill(Zombie* zombie) {
    ++m_counters.bodyshotKills;
    OnZombieKill(zombie);
}

void PlayLayer::OnZombieLegshotKill(Zombie* zombie) {
    ++m_counters.legshotKills;
    OnZombieKill(zombie);
}

// Besides the zombie's own kill: it adds no kill of its own.
void PlayLayer::OnZombieBackKill(Zombie*) {
    IncreaseScore(kKillPoints);
}

void PlayLayer::OnZombieFallingKill(Zombie* zombie) {
    ++m_counters.fallingKills;
    OnZombieKill(zombie);
}

void PlayLayer::OnZombieJumpingInKill(Zombie* zombie) {
    OnZombieKill(zombie);
}

void PlayLayer::OnZombieRisingKill(Zombie* zombie) {
    OnZombieKill(zombie);
}

void PlayLayer::OnZombieRisingHeadKill(Zombie* zombie) {
    OnZombieKill(zombie);
}

void PlayLayer::OnZombieThrowingKill(Zombie* zombie) {
    ++m_counters.throwingKills;
    OnZombieKill(zombie);
}

// Its blast comes with the area damage.
void PlayLayer::OnZombieRisingHeadExplode(Zombie*) {}
