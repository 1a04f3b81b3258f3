/*
 * Puts a play layer into a chosen state by writing its counters, shot, schedule, banner, session
 * and HUD fields directly, each value just as given. These writes run none of the layer's
 * handlers, so nothing else is brought into line with them. The player and the zombies go through
 * create, pool and free calls instead.
 */
#include "Game/play/PlaySetup.h"

#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"

// Sends no "score" event itself, so the points in a running trace stop adding up to the score.
void PlaySetup::Score(int score) {
    m_layer.m_counters.score = score;
}

void PlaySetup::Wave(int wave) {
    m_layer.m_counters.wave = wave;
}

void PlaySetup::FallingKillsInRow(int kills) {
    m_layer.m_counters.fallingKillsInRow = kills;
}

void PlaySetup::Counters(const GameCounters& counters) {
    m_layer.m_counters = counters;
}

void PlaySetup::FreshCounters() {
    ResetGameCounters(m_layer.m_counters);
}

void PlaySetup::HighscoreAnnounced(bool announced) {
    m_layer.m_counters.newHighscoreMsgDone = announced;
}

void PlaySetup::Shot(int kills, int pelletsLeft) {
    m_layer.m_shot = {kills, pelletsLeft};
}

void PlaySetup::Schedule(const WaveSchedule& schedule) {
    m_layer.m_schedule = schedule;
}

void PlaySetup::BannerIdle() {
    m_layer.m_banner.state = MESSAGE_STATE_IDLE;
}

void PlaySetup::Clock(float time) {
    m_layer.m_session.time = time;
}

void PlaySetup::NewGame(bool newGame) {
    m_layer.m_session.newGame = newGame;
}

void PlaySetup::CleanStageBonusGiven(bool given) {
    m_layer.m_cleanStageBonusGiven = given;
}

void PlaySetup::LastCleanStageBonusAt(float time) {
    m_layer.m_lastCleanStageBonusTime = time;
}

void PlaySetup::HouseAdIn(float seconds) {
    m_layer.m_houseAdDelay = seconds;
}

void PlaySetup::GrenadeIcon(engine::Sprite* icon) {
    m_layer.m_hud.grenadeIcon = icon;
}

Player* PlaySetup::EnsurePlayer() {
    if (!m_layer.m_pPlayer) {
        m_layer.m_pPlayer = Player::create();
        // The layer's own reference, taken once when the player is made; later calls return the
        // same player without another.
        m_layer.m_pPlayer->retain();
    }
    return m_layer.m_pPlayer;
}

void PlaySetup::AddZombie(Zombie* zombie) {
    m_layer.m_pools.Activate(zombie);
}

void PlaySetup::ClearZombies() {
    // By reference, so that the layer's own lists are handed on.
    auto& zombies = m_layer.m_pools.Get<Zombie>();
    PlayLayer::FreeAllGameObjects(zombies.activeList, zombies.freeList);
}
