// The bonuses of a kill's circumstances, announced in the banner: a kill close to the player, several kills
// of one shot or blast, a run of falling zombies shot in the air.
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/Points.h"
#include "Game/trace/GameTrace.h"

#include <algorithm>
#include <iterator>

namespace {

struct Bonus {
    int count;
    const char* title;
    int points;
    float value;
};

// By the number of kills; five or more get the last.
constexpr Bonus kMultiKills[] = {
    {2, "DOUBLE KILL", 50, 0.7f},
    {3, "TRIPLE KILL", 100, 0.7f},
    {4, "QUAD KILL", 200, 0.7f},
    {5, "SHIT! TOO MANY KILLS", 500, 0.6f},
};

// Only at these lengths of the run exactly; the last one starts it over.
constexpr Bonus kChainKills[] = {
    {5, "CASUAL CHAIN KILL", 50, 0.7f},       {10, "RESPECTABLE CHAIN KILL", 75, 0.7f},
    {15, "BIG CHAIN KILL", 100, 0.7f},        {20, "MEGA CHAIN KILL", 175, 0.7f},
    {25, "ULTRA CHAIN KILL", 250, 0.6f},      {30, "MONSTER CHAIN KILL", 500, 0.6f},
    {35, "HOLY SHIT! CHAIN KILL", 750, 0.6f}, {40, "GODLIKE CHAIN KILL", 1000, 0.6f},
};

constexpr float kCriticalReachWu = 100;
// Degrees of a thrown zombie's half-sine flight still to go: the last eighteenth is critical.
constexpr float kCriticalFlightLeft = 10;

} // namespace

// The banner goes up before the points, so a new high score passed by them waits for it to fade.
void PlayLayer::AwardBonus(const char* what, const char* title, float value, int points) {
    GameTrace::OnBonus(what, points);
    AnnouncePoints(title, points, value);
    IncreaseScore(points);
}

bool PlayLayer::CheckForCriticalKill(Zombie* zombie) {
    bool critical = false;
    if (zombie->walksOnGround) {
        critical = m_pPlayer && zombie->GetPositionX() < m_pPlayer->GetPositionX() + kCriticalReachWu * Wu();
    } else {
        // A flight of no length is over: the zombie is at the player.
        const float left =
            zombie->throwDistance > 0 ? 180 - 180 * zombie->throwTravelled / zombie->throwDistance : 0;
        critical = left <= kCriticalFlightLeft;
    }
    if (!critical) return false;
    ++m_counters.criticalKills;
    ++GameManager::Instance()->totalCriticalKills;
    AwardBonus("critical", "CRITICAL KILL", 0.7f, points::kCritical);
    return true;
}

void PlayLayer::CheckForMultiKill(int kills) {
    constexpr int first = kMultiKills[0].count, last = std::end(kMultiKills)[-1].count;
    if (kills < first) return;
    const Bonus& bonus = kMultiKills[std::min(kills, last) - first];
    ++GameManager::Instance()->totalMultiKills;
    GameManager::Instance()->PlaySound("multikill");
    AwardBonus("multi", bonus.title, bonus.value, bonus.points);
}

bool PlayLayer::CheckForChainKill(int chain) {
    const Bonus* bonus = std::find_if(std::begin(kChainKills), std::end(kChainKills),
                                      [chain](const Bonus& b) { return b.count == chain; });
    if (bonus == std::end(kChainKills)) return false;
    ++GameManager::Instance()->totalChainKills;
    GameManager::Instance()->PlaySound("multikill");
    AwardBonus("chain", bonus->title, bonus->value, bonus->points);
    return bonus == std::end(kChainKills) - 1;
}
