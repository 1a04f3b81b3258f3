// The bonus checks the hits call at their moments. Their points and banners come with the bonuses; until
// then each only counts its call, which the tests read.
#include "Game/play/PlayLayer.h"

void PlayLayer::CheckForMultiKill(int kills) {
    ++m_bonusChecks.multi;
    m_bonusChecks.lastMultiKills = kills;
}

bool PlayLayer::CheckForCriticalKill(Zombie*) {
    ++m_bonusChecks.critical;
    return false;
}
