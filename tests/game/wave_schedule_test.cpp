// Wave schedules drawn over many seeds, with no game running: every value inside its range, every range
// reached at both ends.
#include "Game/play/WaveSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr float kScreenWidth = 1365.3334f; // 768 high at 16:9
// The seeds are fixed, so a failure repeats. The number has to be large enough for both ends of
// each range to turn up; far fewer draws could miss a rare end and fail a correct schedule.
constexpr int kSeeds = 2000;

// Reseeds before each draw, so a schedule depends on its seed and wave and not on how many random
// numbers the draw before it used.
std::vector<WaveSchedule> DrawMany(int wave) {
    std::vector<WaveSchedule> schedules;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        srand48(seed);
        schedules.push_back(DrawWaveSchedule(wave, kScreenWidth));
    }
    return schedules;
}

// One row of a table: a label for the failure message, a function that picks one value out of a
// schedule, and the expected ends. For a value that does not vary, lo equals hi.
struct IntRow {
    const char* what;
    std::function<int(const WaveSchedule&)> value;
    int lo, hi; // every draw inside, both ends reached
};

struct FloatRow {
    const char* what;
    std::function<float(const WaveSchedule&)> value;
    float lo, hi; // every draw inside, both ends nearly reached
};

// Draws the schedules once and finds the smallest and largest value for each row. Both must match
// exactly, so a range that is too narrow fails just like one that is too wide: with 9 to 11
// expected, draws of 9 and 10 alone fail at the high end.
void ExpectInts(int wave, const std::vector<IntRow>& rows) {
    const std::vector<WaveSchedule> schedules = DrawMany(wave);
    for (const IntRow& row : rows) {
        // Starting from the first schedule needs a list that is not empty, which kSeeds
        // guarantees.
        int lo = row.value(schedules[0]), hi = lo;
        for (const WaveSchedule& s : schedules) {
            lo = std::min(lo, row.value(s));
            hi = std::max(hi, row.value(s));
        }
        EXPECT_EQ(lo, row.lo) << "wave " << wave << ": " << row.what;
        EXPECT_EQ(hi, row.hi) << "wave " << wave << ": " << row.what;
    }
}

// Works like ExpectInts, but random floats rarely hit an end exactly, so the extremes need only
// come close to it.
void ExpectFloats(int wave, const std::vector<FloatRow>& rows) {
    const std::vector<WaveSchedule> schedules = DrawMany(wave);
    for (const FloatRow& row : rows) {
        float lo = row.value(schedules[0]), hi = lo;
        for (const WaveSchedule& s : schedules) {
            lo = std::min(lo, row.value(s));
            hi = std::max(hi, row.value(s));
        }
        // The slack is 2 percent of the range plus a little for rounding. For 1 to 9.5 it is about
        // 0.17, so the smallest draw must lie below 1.1701 and the largest above 9.3299. For a
        // constant the range is 0 and just the 0.0001 remains.
        const float slack = (row.hi - row.lo) * 0.02f + 1e-4f;
        EXPECT_GE(lo, row.lo - 1e-4f) << "wave " << wave << ": " << row.what;
        EXPECT_LE(hi, row.hi + 1e-4f) << "wave " << wave << ": " << row.what;
        EXPECT_LE(lo, row.lo + slack) << "wave " << wave << ": " << row.what << " reaches its low end";
        EXPECT_GE(hi, row.hi - slack) << "wave " << wave << ": " << row.what << " reaches its high end";
    }
}

// Returns a reference into the schedule passed in, so it must not outlive that schedule.
const WalkingChannel& Walking(const WaveSchedule& s) {
    return s.walking;
}

// Rows with equal ends pin values that do not vary in this wave. The boost distances depend on the
// screen width: 0.6 and 0.8 of 1365.33 are 819.2 and 1092.27, cut to 819 and 1092. Changing
// kScreenWidth would move them.
TEST(WaveSchedule, WaveOneCounts) {
    ExpectInts(1,
               {
                   {"max live", [](auto& s) { return s.maxLiveZombies; }, 10, 10},
                   {"walking", [](auto& s) { return s.walking.remaining; }, 9, 11},
                   {"throwing", [](auto& s) { return s.throwing.remaining; }, 7, 9},
                   {"bombies", [](auto& s) { return s.bombie.remaining; }, 0, 0},
                   {"risers", [](auto& s) { return s.rising.remaining; }, 0, 0},
                   {"speed min", [](auto& s) { return Walking(s).speedLevel.min; }, 0, 0},
                   {"speed max", [](auto& s) { return Walking(s).speedLevel.max; }, 0, 0},
                   {"walking burst chance", [](auto& s) { return Walking(s).burst.chance; }, 32, 32},
                   {"walking bursts", [](auto& s) { return Walking(s).burst.left; }, 2, 4},
                   {"walking burst size max", [](auto& s) { return Walking(s).burst.size.max; }, 2, 2},
                   {"fast chance", [](auto& s) { return Walking(s).fastChance; }, 0, 0},
                   {"fast budget", [](auto& s) { return Walking(s).fastBudget; }, 0, 0},
                   {"tough chance", [](auto& s) { return Walking(s).toughChance; }, 0, 0},
                   {"tough budget", [](auto& s) { return Walking(s).toughBudget; }, 0, 0},
                   {"skip budget", [](auto& s) { return Walking(s).skipBudget; }, 3, 5},
                   {"speed-up chance", [](auto& s) { return Walking(s).speedUpChance; }, 20, 20},
                   {"speed-up budget", [](auto& s) { return Walking(s).speedUpBudget; }, 1, 2},
                   {"sprint budget", [](auto& s) { return Walking(s).sprintBudget; }, 0, 5},
                   {"boost distance min", [](auto& s) { return Walking(s).boostDistance.min; }, 819, 819},
                   {"boost distance max", [](auto& s) { return Walking(s).boostDistance.max; }, 1092, 1092},
                   {"falling chance", [](auto& s) { return Walking(s).fallingChance; }, 25, 35},
                   // 11 walkers over a divisor of 1: the share never runs out; over 11 of 10 walkers: none
                   {"falling budget", [](auto& s) { return Walking(s).fallingBudget; }, 0, 1100},
                   {"throwing burst chance", [](auto& s) { return s.throwing.burst.chance; }, 30, 30},
                   {"throwing bursts", [](auto& s) { return s.throwing.burst.left; }, 2, 5},
                   {"throwing burst size max", [](auto& s) { return s.throwing.burst.size.max; }, 1, 1},
                   {"variant chance", [](auto& s) { return s.throwing.variantChance; }, 11, 11},
                   {"variant budget", [](auto& s) { return s.throwing.variantBudget; }, 0, 0},
                   {"bombie bursts", [](auto& s) { return s.bombie.burst.left; }, 1, 3},
                   {"life or ammo items", [](auto& s) { return s.lifeOrAmmo.count; }, 2, 3},
                   {"life chance", [](auto& s) { return s.lifeChance; }, 50, 50},
                   {"bonus items", [](auto& s) { return s.bonusPoints.count; }, 1, 3},
                   {"grenade items: no extra one in wave 1", [](auto& s) { return s.grenade.count; }, 1, 3},
               });
}

// The high end for the first thrower is 10 - 0.5 x 1 = 9.5. The first walking tick has both ends
// at 0, so the wave's first walker does not wait for a drawn delay.
TEST(WaveSchedule, WaveOneTimers) {
    ExpectFloats(
        1, {
               {"first walking tick: the first Think", [](auto& s) { return Walking(s).tickTimer; }, 0, 0},
               {"first thrower", [](auto& s) { return s.throwing.timer; }, 1, 9.5f},
               {"throwing interval max", [](auto& s) { return s.throwing.interval.max; }, 9.75f, 9.75f},
               {"first bombie", [](auto& s) { return s.bombie.timer; }, 7, 10},
               {"first riser", [](auto& s) { return s.rising.timer; }, 10, 15},
               {"first life or ammo", [](auto& s) { return s.lifeOrAmmo.timer; }, 5.25f, 20.25f},
               {"first bonus item", [](auto& s) { return s.bonusPoints.timer; }, 5, 20},
               {"first grenade item", [](auto& s) { return s.grenade.timer; }, 5, 20},
           });
}

// The falling budget has shrunk from 1100 to 100 at most, because the divisor is now drawn from 20
// to 30: 25 walkers over 20 give 1, so 100, and 25 over 26 give 0. The variant chance has risen
// from 11 to 40, yet the variant budget is still 0.
TEST(WaveSchedule, WaveThirtyCounts) {
    ExpectInts(
        30, {
                {"max live", [](auto& s) { return s.maxLiveZombies; }, 20, 20},
                {"walking", [](auto& s) { return s.walking.remaining; }, 25, 28},
                {"throwing", [](auto& s) { return s.throwing.remaining; }, 20, 25},
                {"bombies", [](auto& s) { return s.bombie.remaining; }, 8, 11},
                {"risers", [](auto& s) { return s.rising.remaining; }, 6, 10},
                {"speed min", [](auto& s) { return Walking(s).speedLevel.min; }, 1, 1},
                {"speed max", [](auto& s) { return Walking(s).speedLevel.max; }, 3, 3},
                {"walking burst chance", [](auto& s) { return Walking(s).burst.chance; }, 60, 60},
                {"walking bursts", [](auto& s) { return Walking(s).burst.left; }, 5, 7},
                {"walking burst size max", [](auto& s) { return Walking(s).burst.size.max; }, 4, 4},
                {"fast chance", [](auto& s) { return Walking(s).fastChance; }, 30, 40},
                {"tough chance", [](auto& s) { return Walking(s).toughChance; }, 25, 35},
                {"speed-up chance", [](auto& s) { return Walking(s).speedUpChance; }, 35, 35},
                {"speed-up budget", [](auto& s) { return Walking(s).speedUpBudget; }, 5, 5},
                {"sprint budget", [](auto& s) { return Walking(s).sprintBudget; }, 4, 9},
                {"falling budget", [](auto& s) { return Walking(s).fallingBudget; }, 0, 100},
                {"throwing burst chance", [](auto& s) { return s.throwing.burst.chance; }, 45, 45},
                {"throwing bursts", [](auto& s) { return s.throwing.burst.left; }, 8, 8},
                {"throwing burst size min", [](auto& s) { return s.throwing.burst.size.min; }, 2, 2},
                {"throwing burst size max", [](auto& s) { return s.throwing.burst.size.max; }, 5, 5},
                {"variant chance", [](auto& s) { return s.throwing.variantChance; }, 40, 40},
                {"variant budget", [](auto& s) { return s.throwing.variantBudget; }, 0, 0},
                {"bombie burst chance", [](auto& s) { return s.bombie.burst.chance; }, 21, 21},
                {"bombie bursts", [](auto& s) { return s.bombie.burst.left; }, 4, 5},
                {"bombie burst size max", [](auto& s) { return s.bombie.burst.size.max; }, 3, 3},
                {"life chance", [](auto& s) { return s.lifeChance; }, 40, 40},
                {"grenade items, one more in about a quarter", [](auto& s) { return s.grenade.count; }, 1, 4},
            });
}

// The thrower's bound has dropped below 1, so 1 is now the high end, where in wave 1 it was the
// low one. The first bombie comes at 7.5 at the latest, from 15 - 30/4. The window for life or
// ammo is still 15 seconds wide but starts at 10 instead of 5.25.
TEST(WaveSchedule, WaveThirtyTimers) {
    ExpectFloats(30,
                 {
                     // 10 - 0.5 x 30 = -5: the first thrower may be due at once
                     {"first thrower", [](auto& s) { return s.throwing.timer; }, -5, 1},
                     {"throwing interval max", [](auto& s) { return s.throwing.interval.max; }, 7, 7},
                     {"first bombie", [](auto& s) { return s.bombie.timer; }, 7, 7.5f},
                     {"life or ammo interval min", [](auto& s) { return s.lifeOrAmmo.interval.min; }, 10, 10},
                     {"life or ammo interval max", [](auto& s) { return s.lifeOrAmmo.interval.max; }, 25, 25},
                     {"first life or ammo", [](auto& s) { return s.lifeOrAmmo.timer; }, 10, 25},
                     // the extra grenade item comes sooner
                     {"first grenade item", [](auto& s) { return s.grenade.timer; }, 3, 20},
                 });
}

// Budgets of the count over a divisor from 30 to 40 (fast) and from 20 to 30 (tough), in percent; none
// before waves 4 and 6.
TEST(WaveSchedule, TypeBudgetsArePercentagesOfTheWalkingCount) {
    // Waves 3 to 6 lie on both sides of the two starting points: wave 3 has neither type, 4 and 5
    // have fast walkers, and 6 has tough ones too. Wave 30 checks the same rule with larger
    // counts.
    for (int wave : {3, 4, 5, 6, 30}) {
        for (const WaveSchedule& s : DrawMany(wave)) {
            const WalkingChannel& w = s.walking;
            // The multiplication comes before the division, so the budget keeps its finer steps:
            // 25 walkers give 2500, and over 40 and 30 that is 62 and 83. The schedule is fresh
            // from the draw, so remaining is still the wave's whole count.
            const int hundreds = w.remaining * 100;
            if (wave < 4) {
                EXPECT_EQ(w.fastBudget, 0);
                EXPECT_EQ(w.fastChance, 0);
            } else {
                EXPECT_GE(w.fastBudget, hundreds / 40) << "wave " << wave;
                EXPECT_LE(w.fastBudget, hundreds / 30) << "wave " << wave;
                EXPECT_GE(w.fastChance, 30);
                EXPECT_LE(w.fastChance, 40);
            }
            if (wave < 6) {
                EXPECT_EQ(w.toughBudget, 0);
                EXPECT_EQ(w.toughChance, 0);
            } else {
                // For the same 25 walkers the tough budget runs from 83 to 125, so it can pass
                // 100.
                EXPECT_GE(w.toughBudget, hundreds / 30) << "wave " << wave;
                EXPECT_LE(w.toughBudget, hundreds / 20) << "wave " << wave;
                EXPECT_GE(w.toughChance, 25);
                EXPECT_LE(w.toughChance, 35);
            }
        }
    }
}

// The whole-number quotient of the falling budget: the count over a divisor drawn from m..m+10.
TEST(WaveSchedule, FallingBudgetIsTheCountOverADrawnDivisorInHundreds) {
    for (int wave : {1, 7, 20, 45}) {
        // The lowest divisor follows the wave but stops at 20, so wave 45 draws from 20 to 30 just
        // as wave 20 does.
        const int m = std::min(wave, 20);
        for (const WaveSchedule& s : DrawMany(wave)) {
            bool found = false;
            // The schedule does not keep the divisor, so all eleven candidates are tried and one
            // match is enough. The division comes first and drops the remainder: 11 walkers over 2
            // give 5 and a budget of 500, not 550.
            for (int d = m; d <= m + 10; ++d)
                found = found || s.walking.fallingBudget == s.walking.remaining / d * 100;
            EXPECT_TRUE(found) << "wave " << wave << ": " << s.walking.fallingBudget;
        }
    }
}

// At wave 18 the bound 10 - 18/2 is exactly 1, so both ends meet and the timer is 1. After that
// the bound goes on falling: 0.5 at wave 19, -0.5 at wave 21, -10 at wave 40.
TEST(WaveSchedule, FromWaveEighteenTheFirstThrowerIsAtMostOneSecondAway) {
    for (int wave : {18, 19, 21, 25, 40}) {
        bool negative = false;
        for (const WaveSchedule& s : DrawMany(wave)) {
            EXPECT_LE(s.throwing.timer, 1.0f) << "wave " << wave;
            EXPECT_GE(s.throwing.timer, std::min(1.0f, 10 - 0.5f * float(wave)) - 1e-4f) << "wave " << wave;
            negative = negative || s.throwing.timer < 0;
        }
        // Works in both directions: no draw may be negative up to wave 20, and after it at least
        // one of the 2000 must be.
        EXPECT_EQ(negative, wave > 20) << "wave " << wave << ": below zero once 10 - w/2 is";
    }
}

// At wave 32 the bound 15 - 32/4 is 7 and meets the fixed end. From wave 33 it is lower, 6.75 at
// first and 0 at wave 60, so the interval's min is larger than its max. Code that reads this
// interval has to cope with the reversed order.
TEST(WaveSchedule, FromWaveThirtyThreeBombiesComeBetweenTheBoundAndSeven) {
    struct Case {
        int wave;
        float bound; // min(15 - w/4, 10)
    };
    for (const Case c : {Case{32, 7.0f}, Case{33, 6.75f}, Case{40, 5.0f}, Case{60, 0.0f}}) {
        // Both starting values lie far outside the expected range, so the first draw replaces
        // them.
        float lo = 100, hi = -100;
        for (const WaveSchedule& s : DrawMany(c.wave)) {
            EXPECT_FLOAT_EQ(s.bombie.interval.min, 7.0f);
            EXPECT_FLOAT_EQ(s.bombie.interval.max, c.bound);
            lo = std::min(lo, s.bombie.timer);
            hi = std::max(hi, s.bombie.timer);
        }
        EXPECT_GE(lo, c.bound - 1e-4f) << "wave " << c.wave;
        EXPECT_LE(hi, 7.0f + 1e-4f) << "wave " << c.wave;
        // The low end must also be nearly reached. The high end is just a limit here and need not
        // be approached.
        EXPECT_LE(lo, c.bound + 0.1f) << "wave " << c.wave;
    }
}

// Caps that stop growing: no count, chance or budget runs past its limit, however late the wave.
TEST(WaveSchedule, LateWavesStayAtTheirCaps) {
    // The limits for live zombies, throwers and risers are the same as in wave 30, so these had
    // stopped growing by then. Speed levels, walking bursts and the sprint budget were still
    // rising and end higher here. With 25 to 30 walkers over a divisor of 20 to 30 the quotient is
    // 0 or 1, so the falling budget stays at 0 or 100.
    ExpectInts(200, {
                        {"max live", [](auto& s) { return s.maxLiveZombies; }, 20, 20},
                        {"walking", [](auto& s) { return s.walking.remaining; }, 25, 30},
                        {"throwing", [](auto& s) { return s.throwing.remaining; }, 20, 25},
                        {"bombies", [](auto& s) { return s.bombie.remaining; }, 8, 12},
                        {"risers", [](auto& s) { return s.rising.remaining; }, 6, 10},
                        {"speed min", [](auto& s) { return Walking(s).speedLevel.min; }, 3, 3},
                        {"speed max", [](auto& s) { return Walking(s).speedLevel.max; }, 5, 5},
                        {"walking bursts", [](auto& s) { return Walking(s).burst.left; }, 10, 10},
                        {"sprint budget", [](auto& s) { return Walking(s).sprintBudget; }, 10, 10},
                        {"falling budget", [](auto& s) { return Walking(s).fallingBudget; }, 0, 100},
                        {"variant chance", [](auto& s) { return s.throwing.variantChance; }, 50, 50},
                        {"bombie bursts", [](auto& s) { return s.bombie.burst.left; }, 5, 5},
                    });
}

} // namespace
