/*
 * Tests the scheduler on its own, without a director: each frame is one direct call to `tick`.
 * Tickers write their names to a shared log when updated, so the log shows who ran and in what
 * order. A ticker's hook lets a test change the schedule in the middle of a tick, which is where
 * most of the rules lie. Reference counts show that the scheduler holds each scheduled object
 * exactly once and lets go of it afterwards.
 */
#include "EngineTest.h"

#include "engine/core/Scheduler.h"

using namespace engine;
using namespace enginetest;

namespace {

// A plain reference-counted object with an update, as the game's pooled objects are.
struct Ticker : Counted, Updatable {
    Ticker(std::string n, Log* l) : name(std::move(n)), log(l) {}
    void update(float) override {
        log->push_back(name);
        // Runs after the name is logged, so a ticker appears in the log even if its hook
        // unschedules it.
        if (onUpdate) onUpdate();
    }
    std::string name;
    Log* log;
    std::function<void()> onUpdate;
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { Counted::alive = 0; }
    void TearDown() override {
        // The scheduler lets go first, then the fixture. A ticker still alive after that has been
        // retained once too often.
        scheduler.unscheduleAll();
        for (Ticker* t : tickers)
            t->release();
        EXPECT_EQ(Counted::alive, 0);
    }
    // Leaves the ticker with two references, the fixture's from `new` and the scheduler's.
    Ticker* add(const std::string& name, int priority, bool paused = false) {
        auto* t = new Ticker(name, &log);
        tickers.push_back(t);
        // The same object is passed twice, as the owner to keep alive and as the target to update.
        scheduler.scheduleUpdate(t, t, priority, paused);
        return t;
    }
    Log frame() {
        log.clear();
        scheduler.tick(1.0f / 60);
        return log;
    }

    Scheduler scheduler;
    std::vector<Ticker*> tickers;
    Log log;
};

TEST_F(SchedulerTest, RunsByPriorityThenRegistrationOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> registrations;
        Log expected;
    };
    // Lower priorities run first. In the third case the registrations are mixed, yet m1 stays
    // ahead of m2 and p0 ahead of p1.
    const Case cases[] = {
        {{{"layer", 0}, {"player", -1}, {"zombie", -2}}, {"zombie", "player", "layer"}},
        {{{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {{{"p0", 0}, {"m1", -2}, {"p1", 0}, {"m2", -2}, {"n", -1}}, {"m1", "m2", "n", "p0", "p1"}},
    };
    for (const Case& c : cases) {
        // Tickers of the previous case leave the schedule but stay in `tickers` until TearDown.
        scheduler.unscheduleAll();
        for (const auto& [name, priority] : c.registrations)
            add(name, priority);
        EXPECT_EQ(frame(), c.expected);
    }
}

TEST_F(SchedulerTest, UnschedulingAnEntryNotYetRunSkipsIt) {
    Ticker* first = add("first", -2);
    Ticker* second = add("second", -1);
    add("third", 0);
    // The second ticker is next in line when it is removed, so the running tick must notice the
    // change.
    first->onUpdate = [&] { scheduler.unscheduleUpdate(second); };
    EXPECT_EQ(frame(), (Log{"first", "third"}));
    EXPECT_FALSE(scheduler.isScheduled(second));
    EXPECT_EQ(second->getReferenceCount(), 1u); // the scheduler's reference is gone after the tick
}

TEST_F(SchedulerTest, AnEntryAddedDuringATickFirstRunsNextFrame) {
    Ticker* late = new Ticker("late", &log);
    tickers.push_back(late);
    Ticker* adder = add("adder", 0);
    adder->onUpdate = [&] {
        // Priority -5 sorts it ahead of the adder, so it leads the next frame, but it is not run
        // late in this one.
        scheduler.scheduleUpdate(late, late, -5, false);
        adder->onUpdate = nullptr;
    };
    EXPECT_EQ(frame(), (Log{"adder"}));
    EXPECT_TRUE(scheduler.isScheduled(late));
    EXPECT_EQ(frame(), (Log{"late", "adder"}));
}

TEST_F(SchedulerTest, ReschedulingAnEntryRemovedEarlierInTheSameTickWorks) {
    Ticker* first = add("first", 0);
    Ticker* second = add("second", 0);
    // Removed and added again before its turn, the second ticker counts as new, so it waits for
    // the next frame and must not run twice there.
    first->onUpdate = [&] {
        scheduler.unscheduleUpdate(second);
        scheduler.scheduleUpdate(second, second, 0, false);
        first->onUpdate = nullptr;
    };
    EXPECT_EQ(frame(), (Log{"first"}));
    EXPECT_EQ(frame(), (Log{"first", "second"}));
    EXPECT_EQ(second->getReferenceCount(), 2u); // ours and exactly one of the scheduler's
}

TEST_F(SchedulerTest, PausedEntriesAreSkippedUntilResumed) {
    // Registered as paused: it keeps its place, and once resumed it runs ahead of b.
    Ticker* a = add("a", 0, true);
    add("b", 0);
    EXPECT_EQ(frame(), (Log{"b"}));
    scheduler.resumeTarget(a);
    EXPECT_EQ(frame(), (Log{"a", "b"}));
    scheduler.pauseTarget(a);
    EXPECT_TRUE(scheduler.isTargetPaused(a));
    EXPECT_EQ(frame(), (Log{"b"}));
}

TEST_F(SchedulerTest, ReschedulingWithAnotherPriorityMovesTheEntry) {
    Ticker* a = add("a", 0);
    add("b", 0);
    // Scheduling a target again moves its entry instead of adding another, so a runs once, after
    // b, and the count stays at 2.
    scheduler.scheduleUpdate(a, a, 1, false);
    EXPECT_EQ(scheduler.getPriority(a), 1);
    EXPECT_EQ(frame(), (Log{"b", "a"}));
    EXPECT_EQ(a->getReferenceCount(), 2u);
}

TEST_F(SchedulerTest, RetainsTheOwnerWhileScheduled) {
    // Kept out of `tickers`, since the test gives up its own reference and TearDown would release
    // it again.
    auto* t = new Ticker("solo", &log);
    scheduler.scheduleUpdate(t, t, 0, false);
    EXPECT_EQ(t->getReferenceCount(), 2u);
    t->release(); // now only the scheduler holds it
    // It unschedules itself from its own update: it must live until that update returns.
    t->onUpdate = [&] { scheduler.unscheduleUpdate(t); };
    EXPECT_EQ(frame(), (Log{"solo"}));
    // The scheduler's last reference is dropped by the time the tick has returned.
    EXPECT_EQ(Counted::alive, 0);
}

} // namespace
