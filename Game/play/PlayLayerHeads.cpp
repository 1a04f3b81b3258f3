// What the severed heads report as they burst. The points and banners of head kills come with scoring;
// for now a head kill is worth what a zombie kill is.
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"

namespace {

constexpr int kHeadKillPoints = 10;
constexpr float kBlastRadii = 5; // head radii
constexpr float kBlastMinDamage = 25, kBlastExtraDamage = 150;
constexpr int kBlastScorePerKill = 25;
constexpr int kMostJuggleContacts = 2; // a juggle counts with at most this many ground contacts

} // namespace

void PlayLayer::OnZombieHeadKilled(ZombieHead*) {
    IncreaseScore(kHeadKillPoints);
}

void PlayLayer::OnZombieHeadExplode(ZombieHead* head) {
    DamageZombiesInRadius(head->GetPositionX(), head->GetPositionY(), kBlastRadii * ZombieHead::GetRadius(),
                          kBlastMinDamage, kBlastExtraDamage, kBlastScorePerKill, nullptr);
    if (!head->IsOnGround() && head->bounceCount <= kMostJuggleContacts) ++m_counters.headJuggleKills;
}

void PlayLayer::OnZombieHeadBowlingKill(ZombieHead*) {
    ++m_counters.headBowlingKills;
}
