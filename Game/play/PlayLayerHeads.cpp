// What the severed heads report as they burst. The points and banners of head kills come with scoring;
// for now a head kill is worth what a zombie kill is.
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"

namespace {

constexpr int kHeadKillPoints = 10;
constexpr int kMostJuggleContacts = 2; // a juggle counts with at most this many ground contacts

} // namespace

void PlayLayer::OnZombieHeadKilled(ZombieHead* head) {
    const GameTrace::KillScope trace("headKilled", head->zombieType, m_counters.score);
    IncreaseScore(kHeadKillPoints);
}

void PlayLayer::OnZombieHeadExplode(ZombieHead* head) {
    const GameTrace::KillScope trace("headExplode", head->zombieType, m_counters.score);
    DamageZombiesAroundHead(head);
    if (!head->IsOnGround() && head->bounceCount <= kMostJuggleContacts) ++m_counters.headJuggleKills;
}

void PlayLayer::OnZombieHeadBowlingKill(ZombieHead* head) {
    const GameTrace::KillScope trace("headBowling", head->zombieType, m_counters.score);
    ++m_counters.headBowlingKills;
}
