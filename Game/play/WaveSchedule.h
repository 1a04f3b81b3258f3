#pragma once
// What one wave sends, drawn from the wave number when the wave starts: per spawn channel the zombies still
// to come, their timers and the chances and budgets that shape them, and the three item channels. Counts
// are ints, timers and intervals seconds, chances whole percentages.

// Bounds of a draw R(min, max). A float draw with max below min lands between the two.
struct IntRange {
    int min = 0, max = 0;
};
struct FloatRange {
    float min = 0, max = 0;
};

// Extra spawns soon after a regular one.
struct BurstSchedule {
    int chance = 0;
    int left = 0;    // bursts that may still start
    int pending = 0; // burst spawns waiting for the timer
    float timer = 0;
    FloatRange interval;
    IntRange size;
};

// Zombies that walk in from the right, a share of them falling from the sky instead.
struct WalkingChannel {
    int remaining = 0;
    int tickCounter = 0;
    float tickTimer = 0; // 0: the first tick comes with the first Think
    FloatRange tickInterval;
    IntRange speedLevel;
    BurstSchedule burst;
    int fastChance = 0, fastBudget = 0;   // chance strictly below
    int toughChance = 0, toughBudget = 0; // chance strictly below
    int skipChance = 0, skipBudget = 0;
    int speedUpChance = 0, speedUpBudget = 0;
    IntRange speedUpBonus;
    int sprintChance = 0, sprintBudget = 0; // chance strictly below
    IntRange boostLevel;
    IntRange boostDistance;
    int fallingChance = 0, fallingBudget = 0;
};

// A channel on one timer, with bursts: the bombies, and the base of the throwers.
struct BurstChannel {
    int remaining = 0;
    float timer = 0;
    FloatRange interval;
    BurstSchedule burst;
};

struct ThrowingChannel : BurstChannel {
    int variantChance = 0, variantBudget = 0;
};

struct RisingChannel {
    int remaining = 0;
    float timer = 0;
    FloatRange interval;
};

struct ItemChannel {
    int count = 0;
    float timer = 0;
    FloatRange interval;
};

struct WaveSchedule {
    int maxLiveZombies = 0; // every zombie channel waits while this many are alive
    WalkingChannel walking;
    ThrowingChannel throwing;
    BurstChannel bombie;
    RisingChannel rising;
    ItemChannel lifeOrAmmo;
    int lifeChance = 0; // else a shell
    ItemChannel bonusPoints;
    ItemChannel grenade;
};

// The schedule of wave `wave` on a screen `screenWidth` design units wide (the sprint distance).
WaveSchedule DrawWaveSchedule(int wave, float screenWidth);

// The names of one channel's burst values in the trace and the state dump.
struct BurstFieldNames {
    const char *chance, *left, *pending, *timer, *intervalMin, *intervalMax, *sizeMin, *sizeMax;
};

template <class R, class F> void VisitRange(const char* min, const char* max, const R& r, F& field) {
    field(min, r.min);
    field(max, r.max);
}

template <class F> void VisitBurst(const BurstFieldNames& n, const BurstSchedule& b, F& field) {
    field(n.chance, b.chance);
    field(n.left, b.left);
    field(n.pending, b.pending);
    field(n.timer, b.timer);
    VisitRange(n.intervalMin, n.intervalMax, b.interval, field);
    VisitRange(n.sizeMin, n.sizeMax, b.size, field);
}

template <class F> void VisitWalkingChannel(const WalkingChannel& w, F& field) {
    field("walkingTicks", w.tickCounter);
    field("walkingTickTimer", w.tickTimer);
    VisitRange("walkingTickIntervalMin", "walkingTickIntervalMax", w.tickInterval, field);
    VisitRange("walkingSpeedMin", "walkingSpeedMax", w.speedLevel, field);
    VisitBurst({"walkingBurstChance", "walkingBursts", "walkingBurstPending", "walkingBurstTimer",
                "walkingBurstIntervalMin", "walkingBurstIntervalMax", "walkingBurstSizeMin",
                "walkingBurstSizeMax"},
               w.burst, field);
    field("fastChance", w.fastChance);
    field("toughChance", w.toughChance);
    field("skipChance", w.skipChance);
    field("skipBudget", w.skipBudget);
    field("speedUpChance", w.speedUpChance);
    field("speedUpBudget", w.speedUpBudget);
    VisitRange("speedUpBonusMin", "speedUpBonusMax", w.speedUpBonus, field);
    field("sprintChance", w.sprintChance);
    field("sprintBudget", w.sprintBudget);
    VisitRange("boostLevelMin", "boostLevelMax", w.boostLevel, field);
    VisitRange("boostDistanceMin", "boostDistanceMax", w.boostDistance, field);
    field("fallingChance", w.fallingChance);
}

template <class F> void VisitThrowingAndBombies(const ThrowingChannel& t, const BurstChannel& b, F& field) {
    field("throwingTimer", t.timer);
    VisitRange("throwingIntervalMin", "throwingIntervalMax", t.interval, field);
    VisitBurst({"throwingBurstChance", "throwingBursts", "throwingBurstPending", "throwingBurstTimer",
                "throwingBurstIntervalMin", "throwingBurstIntervalMax", "throwingBurstSizeMin",
                "throwingBurstSizeMax"},
               t.burst, field);
    field("variantChance", t.variantChance);
    field("variantBudget", t.variantBudget);
    field("bombieTimer", b.timer);
    VisitRange("bombieIntervalMin", "bombieIntervalMax", b.interval, field);
    VisitBurst({"bombieBurstChance", "bombieBursts", "bombieBurstPending", "bombieBurstTimer",
                "bombieBurstIntervalMin", "bombieBurstIntervalMax", "bombieBurstSizeMin",
                "bombieBurstSizeMax"},
               b.burst, field);
}

template <class F> void VisitRisingAndItems(const WaveSchedule& s, F& field) {
    field("risingTimer", s.rising.timer);
    VisitRange("risingIntervalMin", "risingIntervalMax", s.rising.interval, field);
    field("lifeOrAmmoTimer", s.lifeOrAmmo.timer);
    VisitRange("lifeOrAmmoIntervalMin", "lifeOrAmmoIntervalMax", s.lifeOrAmmo.interval, field);
    field("lifeChance", s.lifeChance);
    field("bonusTimer", s.bonusPoints.timer);
    VisitRange("bonusIntervalMin", "bonusIntervalMax", s.bonusPoints.interval, field);
    field("grenadeTimer", s.grenade.timer);
    VisitRange("grenadeIntervalMin", "grenadeIntervalMax", s.grenade.interval, field);
}

// Calls `field(name, value)` for every value of the schedule (ints as int, timers as float) under the
// names the trace and the state dump use: first the remaining counts and budgets, then every channel's
// timers, chances and ranges.
template <class F> void VisitWaveSchedule(const WaveSchedule& s, F&& field) {
    field("maxLive", s.maxLiveZombies);
    field("walking", s.walking.remaining);
    field("throwing", s.throwing.remaining);
    field("bombie", s.bombie.remaining);
    field("rising", s.rising.remaining);
    field("lifeOrAmmoItems", s.lifeOrAmmo.count);
    field("bonusItems", s.bonusPoints.count);
    field("grenadeItems", s.grenade.count);
    field("fastBudget", s.walking.fastBudget);
    field("toughBudget", s.walking.toughBudget);
    field("fallingBudget", s.walking.fallingBudget);
    VisitWalkingChannel(s.walking, field);
    VisitThrowingAndBombies(s.throwing, s.bombie, field);
    VisitRisingAndItems(s, field);
}
