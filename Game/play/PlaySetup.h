#pragma once
// How tests and developer starts put a game in a state that play reaches only slowly: one function per
// situation, each writing only what that situation is made of. What follows is read through
// PlayLayer::View(), the state dump and the trace, as everywhere else.
#include "Game/play/PlayLayer.h"

namespace engine {
class Sprite;
} // namespace engine

class PlaySetup {
public:
    explicit PlaySetup(PlayLayer& layer) : m_layer(layer) {}

    // The game's counters: a score, a wave, a run of falling kills, or every one of them at once.
    void Score(int score);
    void Wave(int wave);
    void FallingKillsInRow(int kills);
    void Counters(const GameCounters& counters);
    // Every counter at its start value; the high-score flag is left as it is.
    void FreshCounters();
    // Whether this game has announced its new high score already.
    void HighscoreAnnounced(bool announced);

    // A shot under way: its kills so far and its pellets not yet decided.
    void Shot(int kills, int pelletsLeft);
    // The wave's schedule as if it had been drawn so.
    void Schedule(const WaveSchedule& schedule);
    // The banner done with, so the next one shows at once.
    void BannerIdle();
    // The game's clock, in seconds of play.
    void Clock(float time);
    // A brand-new game, whose player waits under the tutorial, or a continued one.
    void NewGame(bool newGame);
    // The clean-stage bonus of the current spell given or not, and when the last one came.
    void CleanStageBonusGiven(bool given);
    void LastCleanStageBonusAt(float time);
    // The house ad comes after `seconds` of Think.
    void HouseAdIn(float seconds);
    // The HUD's grenade button answers where `icon` stands (the touch test reads the icon).
    void GrenadeIcon(engine::Sprite* icon);

    // A player for a layer no game has set up yet; the layer keeps it.
    Player* EnsurePlayer();
    // A zombie set up and spawned by hand joins the field at the tail, as a spawn adds it, leaving the
    // clean-stage spell alone.
    void AddZombie(Zombie* zombie);
    // Every zombie retired from the field at once, as if all had been killed and gone; nothing else is.
    void ClearZombies();
    // For the pools' own checks: an object put in play by hand, without the node the pools keep for it, and
    // one taken from its free list and handed back unused.
    template <class T> void PutInPlayByHand(T* object) {
        m_layer.m_pools.Get<T>().activeList.AddBack(object);
    }
    template <class T> void ReturnUnused(T* object) { m_layer.m_pools.Get<T>().freeList.AddBack(object); }

private:
    PlayLayer& m_layer;
};
