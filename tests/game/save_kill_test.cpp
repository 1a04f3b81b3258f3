// A game killed at any moment while it autosaves, again and again: the store then holds the last save the
// game finished or the one it was making, whole, with a hash that matches, so nothing is reset.
#include "GameTest.h"

#include "Game/app/StartNewGame.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"
#include "tests/support/ForkKill.h"

namespace gametest {
namespace {

class SaveKillTest : public GameTest {
protected:
    // In the child: a game whose every save differs in its protected totals and in its saved game.
    void AutosaveForever(int from, const testsupport::ReportStep& report) {
        Launch();
        manager()->setTutorialDone(true);
        manager()->setTutorialGrenadeDone(true);
        StartNewGame(1);
        PlayLayer* layer = manager()->GetPlayLayer();
        for (int i = from; i < from + 100000; ++i) {
            manager()->totalKills = i;
            manager()->totalHeadshotKills = i / 2;
            GameCounters counters = layer->View().counters;
            counters.score = 10 * i;
            counters.kills = i % 1000;
            PlaySetup(*layer).Counters(counters);
            layer->Autosave();
            if (!report(i)) break;
        }
    }
};

TEST_F(SaveKillTest, AGameKilledDuringItsAutosavesKeepsAWholeSaveWithAMatchingHash) {
    int next = 1;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Shutdown(); // no connection to the store is open across the fork
        const int reported = testsupport::LastStepBeforeKill(
            round, [&](const testsupport::ReportStep& report) { AutosaveForever(next, report); });
        ASSERT_GE(reported, next);

        Launch(); // checks the hash; a mismatch would reset the totals to 0
        GameManager* m = manager();
        const int saved = m->getTotalKills();
        EXPECT_TRUE(saved == reported || saved == reported + 1) << saved << " after " << reported;
        EXPECT_EQ(m->getTotalHeadshotKills(), saved / 2);
        EXPECT_EQ(m->getSavegameScore(), 10 * saved) << "the saved game from the same save";
        EXPECT_EQ(m->getSavegameKills(), saved % 1000);
        EXPECT_EQ(m->getSavegameWave(), 1);
        next = saved + 1;
    }
}

} // namespace
} // namespace gametest
