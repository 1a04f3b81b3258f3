// The difficulty of every wave. The draws come in a fixed order, so a seed gives the same waves.
#include "Game/play/WaveSchedule.h"

#include "Common/Geometry.h"

#include <algorithm>

namespace {

using std::max;
using std::min;

bool Chance(int percent) {
    return RangeRandom(1, 100) <= percent;
}

void DrawWalkingCounts(WalkingChannel& c, int w) {
    c.remaining = w <= 5 ? RangeRandom(w + 8, w + 10) : RangeRandom(min(w / 2 + 11, 25), min(w / 2 + 13, 30));
    c.tickCounter = 0;
    c.tickTimer = 0;
    c.tickInterval = {3.0f, 4.0f};
    c.speedLevel = {min(w / 25, 3), min(w / 10, 5)};
    c.burst.chance = min(2 * (w + 15), 60);
    c.burst.left = min(RangeRandom(w / 8 + 2, w / 8 + 4), 10);
    c.burst.size = {1, min(w / 5 + 2, 4)};
    c.burst.interval = {0.5f, 1.5f};
}

// The budgets are percentages of the count, so most of them never run out.
void DrawWalkingTypes(WalkingChannel& c, int w) {
    if (w >= 4) {
        c.fastChance = RangeRandom(30, 40);
        c.fastBudget = int(float(c.remaining) / RangeRandom(30.0f, 40.0f) * 100);
    }
    if (w >= 6) {
        c.toughChance = RangeRandom(25, 35);
        c.toughBudget = int(float(c.remaining) / RangeRandom(20.0f, 30.0f) * 100);
    }
}

void DrawWalkingExtras(WalkingChannel& c, int w, float screenWidth) {
    c.skipChance = 30;
    c.skipBudget = RangeRandom(3, 5);
    c.speedUpChance = min(w / 2 + 20, 40);
    c.speedUpBudget = min(RangeRandom(w / 6 + 1, w / 6 + 2), 5);
    c.speedUpBonus = {2, 4};
    c.sprintChance = 40;
    c.sprintBudget = min(RangeRandom(w / 7, w / 7 + 5), 10);
    c.boostLevel = {3, 5};
    c.boostDistance = {int(0.6f * screenWidth), int(0.8f * screenWidth)};
    c.fallingChance = RangeRandom(25, 35);
    // A whole-number quotient: 0 whenever the divisor drawn exceeds the count. Waves count from 1; the
    // divisor never reaches 0 even so.
    const int m = max(min(w, 20), 1);
    c.fallingBudget = c.remaining / RangeRandom(m, m + 10) * 100;
}

void DrawThrowing(ThrowingChannel& c, int w) {
    c.remaining = w <= 5 ? RangeRandom(w + 6, w + 8) : RangeRandom(min(w / 2 + 8, 20), min(w / 2 + 10, 25));
    const float wave = float(w);
    // From wave 21 on the first timer may start below zero: a thrower on the first Think.
    c.timer = RangeRandom(1.0f, 10 - 0.5f * wave);
    c.interval = {2.0f, max(7.0f, 10 - 0.25f * wave)};
    c.burst.chance = min(w / 2 + 30, 50);
    c.burst.left = min(RangeRandom(w / 5 + 2, w / 5 + 5), 8);
    c.burst.size = {min(w / 10 + 1, 2), min(w / 5 + 1, 5)};
    c.burst.interval = {1.0f, 2.0f};
    c.variantChance = min(w + 10, 50);
    // A whole-number quotient of a count by a larger divisor.
    c.variantBudget = c.remaining / min(w + 24, 50) * 100;
}

void DrawBombies(BurstChannel& c, int w) {
    c.remaining = w <= 2 ? 0 : RangeRandom(min(w / 5 + 3, 8), min(w / 5 + 5, 12));
    // From wave 33 on the bound falls below 7 and the draws land between it and 7.
    const float g = min(15 - 0.25f * float(w), 10.0f);
    c.interval = {7.0f, g};
    c.timer = RangeRandom(c.interval.min, c.interval.max);
    c.burst.chance = min(w / 5 + 15, 25);
    c.burst.left = min(RangeRandom(w / 10 + 1, w / 10 + 3), 5);
    c.burst.size = {min(w / 10 + 1, 2), min(w / 5 + 1, 3)};
    c.burst.interval = {2.0f, 3.0f};
}

void DrawRising(RisingChannel& c, int w) {
    c.remaining = w <= 4 ? 0 : RangeRandom(min(w / 5 + 2, 6), min(w / 5 + 4, 10));
    c.interval = {10.0f, 15.0f};
    c.timer = RangeRandom(c.interval.min, c.interval.max);
}

void DrawItemChannel(ItemChannel& c, IntRange count, FloatRange interval) {
    c.count = RangeRandom(count.min, count.max);
    c.interval = interval;
    c.timer = RangeRandom(interval.min, interval.max);
}

void DrawItems(WaveSchedule& s, int w) {
    const float wave = float(w);
    DrawItemChannel(s.lifeOrAmmo, {2, 3}, {min(5 + 0.25f * wave, 10.0f), min(20 + 0.25f * wave, 25.0f)});
    s.lifeChance = max(50 - w / 2, 40);
    DrawItemChannel(s.bonusPoints, {1, 3}, {5.0f, 20.0f});
    DrawItemChannel(s.grenade, {1, 3}, {5.0f, 20.0f});
    if (w > 1 && Chance(24)) {
        ++s.grenade.count;
        s.grenade.timer = RangeRandom(3.0f, 5.0f);
    }
}

} // namespace

WaveSchedule DrawWaveSchedule(int wave, float screenWidth) {
    WaveSchedule s;
    s.maxLiveZombies = min(10 + wave / 3, 20);
    DrawWalkingCounts(s.walking, wave);
    DrawWalkingTypes(s.walking, wave);
    DrawWalkingExtras(s.walking, wave, screenWidth);
    DrawThrowing(s.throwing, wave);
    DrawBombies(s.bombie, wave);
    DrawRising(s.rising, wave);
    DrawItems(s, wave);
    return s;
}
