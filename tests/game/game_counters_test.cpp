// The game's counters table against the real progress record: every counter reaches its own saved-game key
// and comes back from it, and a new game starts each one where it should.
#include "GameTest.h"

#include "Game/play/GameCounters.h"

#include <cctype>
#include <string>

namespace gametest {
namespace {

// "headshotKills" is kept under "SavegameHeadshotKills".
std::string SavegameKey(const char* key) {
    std::string name = key;
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return "Savegame" + name;
}

class GameCountersTest : public GameTest {};

TEST_F(GameCountersTest, EachCounterIsSavedUnderItsOwnKeyAndLoadsBack) {
    Launch();
    GameCounters counters;
    int n = 0;
    for (const CounterField& f : GameCounterFields())
        counters.*f.value = 100 + n++; // all different, so a crossed wire shows
    counters.newHighscoreMsgDone = true;
    SaveGameCounters(counters, *manager());
    GameManager* m = manager();
    m->savegameLives = m->savegameMaxLives = 3; // supplies as a game saves them, so it loads back
    m->savegameBullets = m->savegameMaxBullets = 3;
    m->savegameMaxGrenades = 5;
    m->SaveUserDefault(true);
    for (const CounterField& f : GameCounterFields())
        EXPECT_EQ(ReadStore(SavegameKey(f.key)), std::to_string(counters.*f.value)) << f.key;
    EXPECT_EQ(ReadStore("SavegameNewHighscoreMsgDone"), "true");

    Restart();
    GameCounters loaded;
    LoadGameCounters(loaded, *manager());
    for (const CounterField& f : GameCounterFields())
        EXPECT_EQ(loaded.*f.value, counters.*f.value) << f.key;
    EXPECT_TRUE(loaded.newHighscoreMsgDone);
}

TEST_F(GameCountersTest, ANewGameStartsAtWaveOneWithNothingCounted) {
    GameCounters counters;
    for (const CounterField& f : GameCounterFields())
        counters.*f.value = 9;
    ResetGameCounters(counters);
    for (const CounterField& f : GameCounterFields())
        EXPECT_EQ(counters.*f.value, f.value == &GameCounters::wave ? 1 : 0) << f.key;
}

} // namespace
} // namespace gametest
