#pragma once
// The tests' way into the play layer's parts, to set up a situation that play reaches only slowly (a score,
// a pellet count, a replaced icon). Reading goes through PlayLayer::View like everyone else.
#include "Game/play/PlayLayer.h"

struct PlayLayerProbe {
    static PlayPools& Pools(PlayLayer* l) { return l->m_pools; }
    static PlaySession& Session(PlayLayer* l) { return l->m_session; }
    static GameCounters& Counters(PlayLayer* l) { return l->m_counters; }
    static ShotTally& Shot(PlayLayer* l) { return l->m_shot; }
    static PlayHud& Hud(PlayLayer* l) { return l->m_hud; }
    static Player*& PlayerSlot(PlayLayer* l) { return l->m_pPlayer; }
    static Banner& BannerOf(PlayLayer* l) { return l->m_banner; }
    static WaveSchedule& Schedule(PlayLayer* l) { return l->m_schedule; }
    static bool& CleanStageBonusGiven(PlayLayer* l) { return l->m_cleanStageBonusGiven; }
    static float& LastCleanStageBonusTime(PlayLayer* l) { return l->m_lastCleanStageBonusTime; }
    static float& HouseAdDelay(PlayLayer* l) { return l->m_houseAdDelay; }
    // The multi-kill and critical-kill checks the hits made: their calls and the last multi-kill count.
    static auto& BonusChecks(PlayLayer* l) { return l->m_bonusChecks; }
};
