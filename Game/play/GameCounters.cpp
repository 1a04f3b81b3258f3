/*
 * Describes each integer counter by one table row of member pointers, so that resetting, saving
 * and loading are plain loops with no counter named in them. A counter added to the table joins
 * all three at once. The high-score flag is no integer and stays outside the table, so saving and
 * loading copy it by hand.
 */
#include "Game/play/GameCounters.h"

#include "Game/app/GameManager.h"

#include <algorithm>

namespace {

using C = GameCounters;
using G = GameManager;
// Row order is also the statistics panel's order, so moving a row moves it on screen. A null name
// keeps a counter out of the panel, though it is still reset and saved. The wave starts at 1 and
// is shown with shift -1: during wave 7 the panel says 6.
constexpr CounterField kFields[] = {
    {"score", &C::score, 0, &G::getSavegameScore, &G::setSavegameScore, "score  :", 0},
    // The panel shows the waves survived: the one being played is not.
    {"wave", &C::wave, 1, &G::getSavegameWave, &G::setSavegameWave, "waves survived  :", -1},
    {"kills", &C::kills, 0, &G::getSavegameKills, &G::setSavegameKills, "total kills  :", 0},
    {"headshotKills", &C::headshotKills, 0, &G::getSavegameHeadshotKills, &G::setSavegameHeadshotKills,
     "headshot kills  :", 0},
    {"legshotKills", &C::legshotKills, 0, &G::getSavegameLegshotKills, &G::setSavegameLegshotKills,
     "legshot kills  :", 0},
    {"bodyshotKills", &C::bodyshotKills, 0, &G::getSavegameBodyshotKills, &G::setSavegameBodyshotKills,
     "bodyshot kills  :", 0},
    {"throwingKills", &C::throwingKills, 0, &G::getSavegameThrowingKills, &G::setSavegameThrowingKills,
     "throwing kills  :", 0},
    {"fallingKills", &C::fallingKills, 0, &G::getSavegameFallingKills, &G::setSavegameFallingKills,
     "falling kills  :", 0},
    {"bombieKills", &C::bombieKills, 0, &G::getSavegameBombieKills, &G::setSavegameBombieKills,
     "bombie kills  :", 0},
    {"criticalKills", &C::criticalKills, 0, &G::getSavegameCriticalKills, &G::setSavegameCriticalKills,
     "critical kills  :", 0},
    {"headJuggleKills", &C::headJuggleKills, 0, &G::getSavegameHeadJuggleKills,
     &G::setSavegameHeadJuggleKills, nullptr, 0},
    {"headBowlingKills", &C::headBowlingKills, 0, &G::getSavegameHeadBowlingKills,
     &G::setSavegameHeadBowlingKills, nullptr, 0},
    {"fallingKillsInRow", &C::fallingKillsInRow, 0, &G::getSavegameFallingKillsInRow,
     &G::setSavegameFallingKillsInRow, nullptr, 0},
};

// The panel's label arrays are sized by kStatRows, so naming another row without raising it must
// not compile.
static_assert(std::count_if(std::begin(kFields), std::end(kFields),
                            [](const CounterField& f) { return f.statName != nullptr; }) == kStatRows);

} // namespace

std::span<const CounterField> GameCounterFields() {
    return kFields;
}

// The wave becomes 1 here, unlike the 0 of a freshly built GameCounters.
void ResetGameCounters(GameCounters& counters) {
    for (const CounterField& f : kFields)
        counters.*f.value = f.start;
}

void SaveGameCounters(const GameCounters& counters, GameManager& manager) {
    for (const CounterField& f : kFields)
        (manager.*f.save)(counters.*f.value);
    manager.setSavegameNewHighscoreMsgDone(counters.newHighscoreMsgDone);
}

// Overwrites every counter with what the manager holds, with no check that a saved game exists;
// that is for the caller to know.
void LoadGameCounters(GameCounters& counters, GameManager& manager) {
    for (const CounterField& f : kFields)
        counters.*f.value = (manager.*f.load)();
    counters.newHighscoreMsgDone = manager.getSavegameNewHighscoreMsgDone();
}
