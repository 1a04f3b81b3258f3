// Waves: the start of a wave with its schedule and house ad, and Think, which counts the schedule down
// every frame the game runs: zombies by channel, items, the clean-stage bonus, the wave's end and the
// house ad. A timer fires once it is strictly below zero.
#include "Common/AppConfig.h"
#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Item.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/Points.h"
#include "Game/trace/GameTrace.h"

#include <cstdio>

namespace {

// The bonus needs every timer at least this far from firing, and this long since the last one.
constexpr float kCleanStageQuietTime = 2;
constexpr float kCleanStageSpacing = 10;

bool CountDown(float& timer, float dt) {
    timer -= dt;
    return timer < 0;
}

float Draw(FloatRange r) {
    return RangeRandom(r.min, r.max);
}

int Draw(IntRange r) {
    return RangeRandom(r.min, r.max);
}

bool Chance(int percent) {
    return RangeRandom(1, 100) <= percent;
}

// After a regular spawn: maybe a burst, added to one already waiting.
void TryStartBurst(BurstSchedule& b) {
    if (b.left <= 0 || !Chance(b.chance)) return;
    --b.left;
    if (b.pending == 0) b.timer = Draw(b.interval);
    b.pending += Draw(b.size);
}

// A channel about to spawn soon keeps the stage from counting as clean.
bool FiresSoon(int count, float timer) {
    return count > 0 && timer > 0 && timer < kCleanStageQuietTime;
}

int BonusPointsKind(int w) {
    if (w < 6) return ITEM_BONUS_POINTS1;
    if (w <= 10) return RangeRandom(1, 100) > 49 ? ITEM_BONUS_POINTS2 : ITEM_BONUS_POINTS1;
    if (w <= 15) return ITEM_BONUS_POINTS1 + RangeRandom(1, 3) - 1;
    return ITEM_BONUS_POINTS1 + RangeRandom(1, 4) - 1;
}

} // namespace

void PlayLayer::PrepareWave(int wave, bool quickHouseAd) {
    m_counters.wave = wave;
    m_pools.SetGrowthMark(m_pools.GetGrowthMark() + 1);
    m_schedule.walking.tickCounter = 0;
    m_lastCleanStageBonusTime = 0;
    m_shot.kills = 0;
    GameManager* manager = GameManager::Instance();
    if (wave - 1 > manager->getBestWavesSurvived()) manager->setBestWavesSurvived(wave - 1);
    PrepareHouseAd(quickHouseAd);
    Autosave();
    // The high-score banner about to be replaced may come again.
    if (m_banner.state == MESSAGE_STATE_GROW && m_banner.kind == BANNER_NEW_HIGHSCORE)
        m_counters.newHighscoreMsgDone = false;
    char text[32];
    std::snprintf(text, sizeof text, "WAVE %i", wave);
    ShowMessage(text, 1, BANNER_WAVE);
    m_schedule = DrawWaveSchedule(wave, DesignWidth());
    GameTrace::OnWave(wave, m_schedule, m_houseAdDelay);
}

// Every third or fourth wave: soon into a wave reached by clearing one, later into a wave a game starts with.
void PlayLayer::PrepareHouseAd(bool quickHouseAd) {
    if (!AppConfig::Instance()->getEnableHouseAds()) return;
    GameManager* manager = GameManager::Instance();
    const int waves = manager->getHouseAdWaves() + 1;
    if (waves < RangeRandom(3, 4)) {
        m_houseAdDelay = 0;
        manager->setHouseAdWaves(waves);
        return;
    }
    manager->setHouseAdWaves(0);
    m_houseAdDelay = quickHouseAd ? RangeRandom(1.0f, 2.0f) : RangeRandom(15.0f, 20.0f);
}

void PlayLayer::Think(float dt) {
    ThinkWalking(dt);
    ThinkBurstChannel(m_schedule.throwing, &PlayLayer::SpawnZombieThrowing, "throwing", "throwingBurst", dt);
    ThinkBurstChannel(m_schedule.bombie, &PlayLayer::SpawnZombieBombie, "bombie", "bombieBurst", dt);
    ThinkRising(dt);
    ThinkItems(dt); // items ignore the cap
    CheckCleanStageBonus();
    CheckWaveEnd();
    ThinkHouseAd(dt);
}

void PlayLayer::ThinkWalking(float dt) {
    WalkingChannel& c = m_schedule.walking;
    if (c.remaining > 0 && CountDown(c.tickTimer, dt)) OnWalkingTick();
    ThinkBursts(c.burst, c.remaining, &PlayLayer::SpawnWalkingShare, "walkingBurst", dt);
}

// Every tick re-arms; from the fourth on a few are skipped, and while the cap is reached a tick is lost.
void PlayLayer::OnWalkingTick() {
    WalkingChannel& c = m_schedule.walking;
    ++c.tickCounter;
    c.tickTimer = Draw(c.tickInterval);
    if (c.tickCounter >= 4 && c.skipBudget > 0 && Chance(c.skipChance)) {
        --c.skipBudget;
        GameTrace::OnTimer("walking", "skipped", c.tickCounter);
        return;
    }
    if (!HasRoomForZombie()) {
        GameTrace::OnTimer("walking", "capped", c.tickCounter);
        return;
    }
    --c.remaining;
    SpawnWalkingShare();
    TryStartBurst(c.burst);
}

void PlayLayer::SpawnWalkingShare() {
    WalkingChannel& c = m_schedule.walking;
    if (c.fallingBudget > 0 && Chance(c.fallingChance)) {
        --c.fallingBudget;
        SpawnZombieFalling();
    } else {
        SpawnZombieWalking(WALKING_ZOMBIE_NORMAL);
    }
}

void PlayLayer::ThinkBurstChannel(BurstChannel& c, SpawnFunction spawn, const char* name,
                                  const char* burstName, float dt) {
    if (c.remaining <= 0) return;
    if (CountDown(c.timer, dt)) {
        if (HasRoomForZombie()) {
            --c.remaining;
            (this->*spawn)();
            TryStartBurst(c.burst);
        } else {
            GameTrace::OnTimer(name, "capped", -1);
        }
        c.timer = Draw(c.interval);
    }
    ThinkBursts(c.burst, c.remaining, spawn, burstName, dt);
}

// Burst spawns count against the channel's remaining zombies and stop with them.
void PlayLayer::ThinkBursts(BurstSchedule& b, int& remaining, SpawnFunction spawn, const char* name,
                            float dt) {
    if (remaining <= 0 || b.pending <= 0 || !CountDown(b.timer, dt)) return;
    if (HasRoomForZombie()) {
        --remaining;
        --b.pending;
        m_spawningBurst = true;
        (this->*spawn)();
        m_spawningBurst = false;
    } else {
        GameTrace::OnTimer(name, "capped", -1);
    }
    if (b.pending > 0) b.timer = Draw(b.interval);
}

void PlayLayer::ThinkRising(float dt) {
    RisingChannel& c = m_schedule.rising;
    if (c.remaining <= 0 || !CountDown(c.timer, dt)) return;
    if (HasRoomForZombie()) {
        --c.remaining;
        SpawnZombieRising();
    } else {
        GameTrace::OnTimer("rising", "capped", -1);
    }
    c.timer = Draw(c.interval);
}

void PlayLayer::ThinkItems(float dt) {
    auto fires = [dt](ItemChannel& c) {
        if (c.count <= 0 || !CountDown(c.timer, dt)) return false;
        --c.count;
        c.timer = Draw(c.interval);
        return true;
    };
    if (fires(m_schedule.lifeOrAmmo))
        SpawnItem(RangeRandom(1, 100) <= m_schedule.lifeChance ? ITEM_LIFE : ITEM_BULLET);
    if (fires(m_schedule.bonusPoints)) SpawnItem(BonusPointsKind(m_counters.wave));
    if (fires(m_schedule.grenade)) SpawnItem(ITEM_GRENADE);
}

void PlayLayer::SpawnItem(int kind) {
    CreateItem(kind);
    GameTrace::OnItem(kind, "spawned");
}

// A field without zombies while the wave is under way and nothing is about to come.
bool PlayLayer::IsCleanStageBonusDue() {
    const WaveSchedule& s = m_schedule;
    const WalkingChannel& w = s.walking;
    if (GetLiveZombiesCount() != 0 || w.remaining == 0 || w.tickCounter == 0 ||
        w.tickTimer < kCleanStageQuietTime)
        return false;
    if (FiresSoon(w.burst.pending, w.burst.timer) || FiresSoon(s.throwing.remaining, s.throwing.timer) ||
        FiresSoon(s.throwing.burst.pending, s.throwing.burst.timer) ||
        FiresSoon(s.bombie.remaining, s.bombie.timer) ||
        FiresSoon(s.bombie.burst.pending, s.bombie.burst.timer) ||
        FiresSoon(s.rising.remaining, s.rising.timer))
        return false;
    return m_session.time >= m_lastCleanStageBonusTime + kCleanStageSpacing;
}

// Once per clean spell: the flag is cleared when the field stops being clean or a zombie comes.
void PlayLayer::CheckCleanStageBonus() {
    if (!IsCleanStageBonusDue()) {
        m_cleanStageBonusGiven = false;
        return;
    }
    if (m_cleanStageBonusGiven) return;
    m_cleanStageBonusGiven = true;
    m_lastCleanStageBonusTime = m_session.time;
    GameTrace::OnBonus("cleanStage", points::kCleanStage);
    IncreaseScore(points::kCleanStage);
    GameManager::Instance()->PlaySound("clean_stage");
    AnnouncePoints("CLEAN STAGE BONUS", points::kCleanStage, 0.7f);
}

// Throwers, bombies and risers still to come are dropped with the old schedule.
void PlayLayer::CheckWaveEnd() {
    if (m_schedule.walking.remaining > 0 || !m_pools.Get<Zombie>().activeList.IsEmpty() ||
        m_pPlayer->IsDead())
        return;
    ++m_counters.wave;
    IncreaseScore(points::kWaveCleared);
    PrepareWave(m_counters.wave, true);
}

void PlayLayer::ThinkHouseAd(float dt) {
    if (!AppConfig::Instance()->getEnableHouseAds() || m_houseAdDelay <= 0) return;
    m_houseAdDelay -= dt;
    if (m_houseAdDelay > 0) return;
    m_houseAdDelay = 0;
    ShowHouseAd();
}
