// What the severed heads report as they burst: the kill, the blast with its juggle bonus by the ground
// contacts so far, and bowling.
#include "Game/app/GameManager.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/Points.h"
#include "Game/trace/GameTrace.h"

#include <iterator>

namespace {

struct Juggle {
    int points;
    const char* title;
};
// By the ground contacts before the burst; a head that touched down more often is no juggle.
constexpr Juggle kJuggles[] = {
    {1000, "REAL JUGGLE KILL"},
    {500, "PRO JUGGLE KILL"},
    {25, "AMATEUR JUGGLE KILL"},
};

} // namespace

void PlayLayer::OnZombieHeadKilled(ZombieHead* head) {
    const GameTrace::KillScope trace("headKilled", head->zombieType, m_counters.score);
    ++GameManager::Instance()->totalHeadKills;
    const engine::Vec2 p = head->GetPosition();
    ScoreAt(points::kHeadKilled, engine::Vec2(p.x, p.y + 0.5f * head->GetHalfSizeY()));
}

void PlayLayer::OnZombieHeadExplode(ZombieHead* head) {
    const GameTrace::KillScope trace("headExplode", head->zombieType, m_counters.score);
    DamageZombiesAroundHead(head);
    IncreaseScore(points::kHeadExplode);
    if (head->IsOnGround() || head->bounceCount < 0 || head->bounceCount >= int(std::size(kJuggles))) return;
    const Juggle& juggle = kJuggles[head->bounceCount];
    GameTrace::OnBonus("juggle", juggle.points);
    IncreaseScore(juggle.points);
    AnnouncePoints(juggle.title, juggle.points, 0.6f);
    ++GameManager::Instance()->totalHeadJuggleKills;
    ++m_counters.headJuggleKills;
}

void PlayLayer::OnZombieHeadBowlingKill(ZombieHead* head) {
    const GameTrace::KillScope trace("headBowling", head->zombieType, m_counters.score);
    ++GameManager::Instance()->totalHeadBowlingKills;
    ++m_counters.headBowlingKills;
    IncreaseScore(points::kHeadBowling);
    AnnouncePoints("HEAD BOWLING KILL", points::kHeadBowling, 0.6f);
}
