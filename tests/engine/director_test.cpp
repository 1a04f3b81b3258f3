#include "EngineTest.h"

#include "engine/actions/Action.h"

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

} // namespace
