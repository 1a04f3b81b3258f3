// The game's trace as a listener outside the game sees it: the wave's schedule, every spawn with the live
// count, the score changes adding up to the score, items, the player, grenades, banners and scenes.
#include "PlayFixture.h"
#include "TraceRecorder.h"
#include "WaveDriver.h"

#include "Game/objects/Grenade.h"
#include "Game/objects/Item.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace gametest {
namespace {

using nlohmann::ordered_json;

// A recorder collects the trace while the tests drive the layer, the player and the items; the
// events are then picked out by name and compared with the game's own state. Listening begins last
// in SetUp, after the fixture and the wave driver have started, so the exact event counts cover
// only what the test itself does. Events pile up in order through a test, so one that wants a new
// list clears the recorder first.
class TraceTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        waves.Start();
        sink.Listen();
    }
    std::vector<ordered_json> Events(const std::string& name) { return sink.Named(name); }
    // Adds up the points and checks at every event that the score it carries equals the sum so
    // far. A reset therefore has to carry the lost points as a negative number: after 315 it
    // counts as -315. The checks are not fatal ones, as those cannot be used in a function that
    // returns a value.
    int ScoreSum() {
        int sum = 0, running = 0;
        for (const ordered_json& e : Events("score")) {
            sum += e["points"].get<int>();
            running = e["score"].get<int>();
            EXPECT_EQ(running, sum) << "each event carries the score after it";
        }
        return sum;
    }

    WaveDriver waves{layer};
    TraceRecorder sink;
};

TEST_F(TraceTest, TheWaveEventCarriesTheScheduleJustDrawn) {
    layer->PrepareWave(7, false);
    // Inside this test the name means the list of events and hides the wave driver. Nothing may
    // run the schedule between the event and the comparison, or the remaining counts would no
    // longer match.
    const std::vector<ordered_json> waves = Events("wave");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]["wave"], 7);
    const ordered_json& schedule = waves[0]["schedule"];
    const WaveSchedule& s = layer->View().schedule;
    EXPECT_EQ(schedule["maxLive"], s.maxLiveZombies);
    EXPECT_EQ(schedule["walking"], s.walking.remaining);
    EXPECT_EQ(schedule["throwing"], s.throwing.remaining);
    EXPECT_EQ(schedule["bombie"], s.bombie.remaining);
    EXPECT_EQ(schedule["rising"], s.rising.remaining);
    EXPECT_EQ(schedule["lifeOrAmmoItems"], s.lifeOrAmmo.count);
    EXPECT_EQ(schedule["bonusItems"], s.bonusPoints.count);
    EXPECT_EQ(schedule["grenadeItems"], s.grenade.count);
    EXPECT_EQ(schedule["fastBudget"], s.walking.fastBudget);
    EXPECT_EQ(schedule["toughBudget"], s.walking.toughBudget);
    EXPECT_EQ(schedule["fallingBudget"], s.walking.fallingBudget);
    EXPECT_EQ(schedule["houseAdDelay"], layer->View().houseAdDelay);
    EXPECT_FLOAT_EQ(schedule["throwingTimer"].get<float>(), s.throwing.timer);
    EXPECT_EQ(schedule["walkingBursts"], s.walking.burst.left);
    // The number types are part of the trace: a delay stays a floating-point number even when its
    // value is whole, and counts stay integers.
    EXPECT_TRUE(schedule["houseAdDelay"].is_number_float());
    EXPECT_TRUE(schedule["maxLive"].is_number_integer());
    EXPECT_EQ(Events("banner").back()["text"], "WAVE 7");
}

TEST_F(TraceTest, EverySpawnIsTracedWithTheLiveCountAfterIt) {
    // A fixed seed makes the drawn schedule and the spawns repeat from run to run.
    srand48(11);
    layer->PrepareWave(12, false);
    // Taken as a copy, because the list returned by Events is gone at the end of this statement.
    const ordered_json drawn = Events("wave").back()["schedule"];
    for (int frame = 0; frame < 90 * 60; ++frame)
        waves.Think();
    const std::vector<ordered_json> spawns = Events("spawn");
    ASSERT_EQ(int(spawns.size()), waves.InPlay()) << "one event per zombie created";
    const std::set<std::string> channels = {"walking", "falling", "throwing", "bombie", "rising"};
    int live = 0, walkingChannel = 0, fallers = 0, throwers = 0;
    for (const ordered_json& e : spawns) {
        const std::string channel = e["channel"];
        EXPECT_TRUE(channels.count(channel)) << channel;
        // With no deaths the live count rises by one per event, starting at 1, so a missing or
        // doubled event shows at once.
        EXPECT_EQ(e["live"], ++live) << "nobody died";
        EXPECT_LE(e["live"], drawn["maxLive"]);
        // Walkers and fallers come from one channel and share its ticks, so both carry the field
        // and both count against the walking total below.
        EXPECT_EQ(e.contains("tick"), channel == "walking" || channel == "falling");
        walkingChannel += channel == "walking" || channel == "falling";
        fallers += channel == "falling";
        throwers += channel == "throwing";
        EXPECT_GE(e["layer"], 0);
        EXPECT_LE(e["layer"], channel == "throwing" ? 0 : 10);
    }
    // What was spawned and what is left must make up what was drawn: 20 drawn with 12 spawned
    // leaves 8.
    EXPECT_EQ(walkingChannel + waves.Schedule().walking.remaining, drawn["walking"]);
    EXPECT_EQ(throwers + waves.Schedule().throwing.remaining, drawn["throwing"]);
    EXPECT_LE(fallers, drawn["fallingBudget"]);
    // Ticks lost to the cap show as timer events.
    bool capped = false;
    for (const ordered_json& e : Events("timer"))
        capped = capped || (e["channel"] == "walking" && e["outcome"] == "capped");
    EXPECT_TRUE(capped) << "90 s fill the field to its cap";
}

TEST_F(TraceTest, ScoreEventsAddUpToTheScore) {
    Arrange().Clock(100);
    Arrange().LastCleanStageBonusAt(0);
    waves.Think(); // a clean stage
    layer->IncreaseScore(15);
    // With no walkers remaining, the next think ends the wave and the counter moves on to 2.
    waves.ChangeWalking([](WalkingChannel& w) { w.remaining = 0; });
    waves.Think(); // the wave's end
    EXPECT_EQ(layer->View().counters.wave, 2);

    // A milestone is added when its wave banner has faded.
    layer->PrepareWave(11, false);
    // Only the banner is stepped here, so the waves add no points while it fades.
    for (int frame = 0; frame < 200 && layer->View().banner.state != MESSAGE_STATE_IDLE; ++frame)
        layer->UpdateMessage(kFrame);
    EXPECT_STREQ(layer->View().banner.text, "KILLING FRENZY +100");

    // The direct call gives 15 and the milestone 100; the other 200 were earned before the
    // milestone.
    EXPECT_EQ(layer->View().counters.score, 315);
    EXPECT_EQ(ScoreSum(), layer->View().counters.score);
    const std::vector<ordered_json> bonuses = Events("bonus");
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0]["what"], "cleanStage");
    EXPECT_EQ(bonuses[1]["what"], "milestone");
    EXPECT_EQ(bonuses[1]["points"], 100);

    // A new game starts the score again from 0, and says so.
    layer->PrepareRestartGame();
    EXPECT_EQ(layer->View().counters.score, 0);
    EXPECT_EQ(Events("score").back()["reset"], true);
    EXPECT_EQ(ScoreSum(), 0);
}

TEST_F(TraceTest, ItemsAreSpawnedCollectedOrLost) {
    waves.Change([](WaveSchedule& s) {
        s.lifeOrAmmo = {1, 0, {5, 6}};
        // A chance of 100 settles that the item is a life and not ammunition.
        s.lifeChance = 100;
    });
    waves.Think();
    ASSERT_EQ(Events("item").size(), 1u);
    EXPECT_EQ(Events("item")[0]["kind"], "life");
    EXPECT_EQ(Events("item")[0]["action"], "spawned");

    Item* lost = layer->View().pools.Get<Item>().activeList.GetHead()->value;
    // Trashed without being collected, so it counts as lost.
    lost->MoveToTrash();
    // Creating an item directly leaves no spawned event, which is why three events are expected
    // below and not four.
    Item* collected = layer->CreateItem(ITEM_GRENADE);
    // The collection has to come before the fade and the trash, since it is what keeps the item
    // from being traced as lost.
    layer->OnItemCollected(collected);
    collected->FadeOut();
    collected->MoveToTrash();
    const std::vector<ordered_json> items = Events("item");
    ASSERT_EQ(items.size(), 3u) << "a collected item that fades away is not lost";
    EXPECT_EQ(items[1]["action"], "lost");
    EXPECT_EQ(items[1]["kind"], "life");
    EXPECT_EQ(items[2]["action"], "collected");
    EXPECT_EQ(items[2]["kind"], "grenade");
}

TEST_F(TraceTest, ThePlayersHitsDeathAndItemsCarryTheLives) {
    player->AcquireItem(ITEM_BULLET);
    player->TakeDamage();
    player->TakeDamage();
    player->TakeDamage();
    const std::vector<ordered_json> events = Events("player");
    ASSERT_EQ(events.size(), 4u);
    // Whole objects are compared, so an extra or missing field fails too. The item leaves the
    // lives at 3, and the third hit is traced as the death alone, which makes four events.
    EXPECT_EQ(events[0], ordered_json({{"what", "item"}, {"lives", 3}, {"kind", "bullet"}}));
    EXPECT_EQ(events[1], ordered_json({{"what", "hit"}, {"lives", 2}}));
    EXPECT_EQ(events[2], ordered_json({{"what", "hit"}, {"lives", 1}}));
    EXPECT_EQ(events[3], ordered_json({{"what", "died"}, {"lives", 0}}));
}

TEST_F(TraceTest, GrenadesAreThrownBounceAndExplodeOrAreDetonated) {
    Grenade* grenade = layer->CreateGrenade(4);
    // The wait gives -1 if the grenade is not in the trash within 200 frames, and the list below
    // would then be incomplete.
    ASSERT_NE(StepUntil([&] { return grenade->inTrash; }, 200), -1);
    std::vector<std::string> whats;
    for (const ordered_json& e : Events("grenade"))
        whats.push_back(e["what"]);
    EXPECT_EQ(whats, (std::vector<std::string>{"thrown", "bounced", "bounced", "exploded"}));

    sink.events.clear();
    // Detonated at once, with no frame in between, so it never bounces and the explosion follows
    // in the same call.
    layer->CreateGrenade(2)->Detonate();
    whats.clear();
    for (const ordered_json& e : Events("grenade"))
        whats.push_back(e["what"]);
    EXPECT_EQ(whats, (std::vector<std::string>{"thrown", "detonated", "exploded"}));
}

TEST_F(TraceTest, SceneChangesAndBannersAreTraced) {
    manager()->RunSceneWithId(SCENE_MENU);
    layer->ShowMessage("A TEXT LONGER THAN THE BANNER KEEPS", 0.7f);
    ASSERT_EQ(Events("scene").size(), 1u);
    EXPECT_EQ(Events("scene")[0]["scene"], "menu");
    // The banner keeps the first 31 of the 35 characters, and the trace carries the shortened
    // text.
    EXPECT_EQ(Events("banner").back()["text"], "A TEXT LONGER THAN THE BANNER K") << "as the banner shows it";
}

} // namespace
} // namespace gametest
