#include "EngineTest.h"

#include "engine/actions/Action.h"

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>

using namespace engine;
using namespace enginetest;

namespace {

// A scene with a logging child that has a scheduled update. Held for the test's length, as the game
// holds its scenes.
struct LoggedScene {
    LoggedScene(const std::string& name, Log* log) {
        scene = Scene::create();
        scene->retain();
        node = LogNode::create(name, log);
        node->scheduleUpdate();
        scene->addChild(node);
    }
    ~LoggedScene() { scene->release(); }
    Scene* scene;
    LogNode* node;
};

// Logs each step it takes.
struct LogAction : ActionInterval {
    explicit LogAction(Log* l) : log(l) { initWithDuration(10); }
    void update(float) override { log->push_back("action"); }
    Log* log;
};

class DirectorTest : public EngineTest {
protected:
    Log frame() {
        log.clear();
        director.step(1.0f / 60);
        return log;
    }
};

TEST_F(DirectorTest, ASceneRunBetweenFramesIsDrawnOnceBeforeItsFirstUpdate) {
    LoggedScene loading("loading", &log);
    director.runWithScene(loading.scene);
    EXPECT_EQ(director.getRunningScene(), nullptr); // not entered yet
    EXPECT_EQ(frame(), (Log{"loading.enter", "loading.draw"}));
    EXPECT_EQ(director.getRunningScene(), loading.scene);
    EXPECT_EQ(frame(), (Log{"loading.update", "loading.draw"}));
}

TEST_F(DirectorTest, ASceneReplacedDuringAnUpdateEntersBeforeThatFramesDraw) {
    LoggedScene first("first", &log), second("second", &log);
    director.runWithScene(first.scene);
    frame();
    first.node->onUpdate = [&] {
        director.replaceScene(second.scene);
        EXPECT_EQ(director.getRunningScene(), first.scene); // still the one that has entered
        first.node->onUpdate = nullptr;
    };
    EXPECT_EQ(frame(), (Log{"first.update", "first.exit", "second.enter", "second.draw"}));
    EXPECT_EQ(director.getRunningScene(), second.scene);
    EXPECT_EQ(frame(), (Log{"second.update", "second.draw"}));
    // The old scene keeps its schedule, paused, for its next visit.
    EXPECT_TRUE(director.getScheduler().isTargetPaused(first.node));
}

TEST_F(DirectorTest, ActionsStepBeforeUpdates) {
    LoggedScene only("scene", &log);
    director.runWithScene(only.scene);
    frame();
    only.node->runAction(new LogAction(&log))->autorelease();
    EXPECT_EQ(frame(), (Log{"action", "scene.update", "scene.draw"}));
}

TEST_F(DirectorTest, StepWhileStoppedOnlyDrainsThePool) {
    LoggedScene only("scene", &log);
    director.runWithScene(only.scene);
    frame();
    const unsigned long frames = director.getFrameCount();
    director.stopAnimation();
    createAutoreleased<Node>();
    EXPECT_EQ(frame(), Log{});
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    EXPECT_EQ(director.getFrameCount(), frames);
    director.startAnimation();
    EXPECT_EQ(frame(), (Log{"scene.update", "scene.draw"}));
}

TEST_F(DirectorTest, EndExitsTheRunningScene) {
    LoggedScene only("scene", &log);
    director.runWithScene(only.scene);
    frame();
    log.clear();
    director.end();
    EXPECT_EQ(log, (Log{"scene.exit"}));
    EXPECT_EQ(director.getRunningScene(), nullptr);
}

// ---- the leak check sees through the director
// The director lives to the end of the program, so pointers its buffers keep after `end` would pass for
// references: a node leaked after running an action and an update must still be reported.

struct Blink : ActionInterval {
    Blink() { initWithDuration(0.01f); }
    void update(float) override {}
};

// Out of line, and the stack overwritten after it, so that no stale copy of the pointer stays there.
__attribute__((noinline)) void LeakANodeThatRan() {
    Director& director = Director::instance();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    director.step(0);
    LogNode* node = LogNode::create("leaked", nullptr);
    node->retain(); // never released
    scene->addChild(node);
    auto* blink = new Blink();
    node->runAction(blink);
    blink->release();
    node->scheduleUpdate();
    for (int i = 0; i < 3; ++i)
        director.step(0.02f);
    node->removeFromParentAndCleanup(true);
}

__attribute__((noinline)) void OverwriteStack() {
    volatile char bytes[4096];
    for (auto& b : bytes)
        b = 0;
}

bool LeakCheckOn() {
#if defined(__SANITIZE_ADDRESS__)
    const char* options = std::getenv("ASAN_OPTIONS");
    return !options || !std::strstr(options, "detect_leaks=0");
#else
    return false;
#endif
}

TEST(DirectorLeakCheck, ANodeLeakedAfterRunningIsReportedAtExit) {
    if (!LeakCheckOn()) GTEST_SKIP() << "needs LeakSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LeakANodeThatRan();
            OverwriteStack();
            Director::instance().end();
            OverwriteStack();
            std::exit(0);
        },
        [](int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); }, "leak");
}

} // namespace
