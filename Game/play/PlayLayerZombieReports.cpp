// What the zombies tell the play layer as they land and as a thrown one reaches the player.
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"

void PlayLayer::OnThrowingZombieDamagePlayer() {
    if (m_pPlayer) m_pPlayer->TakeDamage();
}

// A falling zombie that lands alive breaks the run of falling kills.
void PlayLayer::OnZombieFallingOnGround(Zombie*) {
    m_counters.fallingKillsInRow = 0;
}

void PlayLayer::OnZombieJumpingInOnGround(Zombie*) {}
