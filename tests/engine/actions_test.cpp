/*
 * Drives the director by hand with fixed time steps and checks which time fractions a recording
 * action receives, when it is stopped and who still holds references to it. The fixture puts one
 * node into a running scene, and actions run on that node reach the action manager through
 * director.step(). Later tests change the set of running actions from inside an update, where
 * order and lifetime matter most.
 */
#include "EngineTest.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"

using namespace engine;
using namespace enginetest;

namespace {

// Records every time fraction it is updated with, and how often it was stopped.
struct Recorder : ActionInterval {
    explicit Recorder(float d) { initWithDuration(d); }
    // The time is stored before the callback runs, so a step counts even if the callback stops the
    // action.
    void update(float t) override {
        times.push_back(t);
        if (onUpdate) onUpdate();
    }
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
    std::vector<float> times;
    int stops = 0;
    // Lets a test start or stop actions in the middle of a step.
    std::function<void()> onUpdate;
};

class ActionsTest : public EngineTest {
protected:
    void SetUp() override {
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    // Runs a recorder on the node; the test keeps a reference so it can read it after it finished.
    Recorder* run(float duration, int tag = Action::kInvalidTag) {
        // The test's own reference is given up through autorelease, after the node has taken the
        // action. A test that reads the recorder once it may have ended must therefore call
        // retain() first.
        auto* r = new Recorder(duration);
        r->setTag(tag);
        node->runAction(r);
        r->autorelease();
        return r;
    }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            director.step(dt);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionsTest, TheFirstStepCountsAsTimeZero) {
    Recorder* r = run(1.0f);
    r->retain();
    frames(3, 0.25f);
    // The first frame's 0.25 s is not counted, so three frames reach 0.5 and not 0.75.
    EXPECT_EQ(r->times, (std::vector<float>{0, 0.25f, 0.5f}));
    r->release();
}

TEST_F(ActionsTest, ElapsedSetRightAfterStartHolds) {
    Recorder* r = run(1.0f);
    r->retain();
    r->setElapsed(0.5f);
    frames(1, 0.25f);
    // Setting the elapsed time replaces the zero start: (0.5 + 0.25) / 1 = 0.75 already in the
    // first frame.
    EXPECT_EQ(r->times, (std::vector<float>{0.75f}));
    r->release();
}

TEST_F(ActionsTest, AFinishedActionIsStoppedOnceAndRemoved) {
    Recorder* r = run(0.5f);
    r->retain();
    frames(4, 0.25f);
    // 0, 0.25 / 0.5 and 0.5 / 0.5; the fourth frame adds nothing because the action is gone.
    EXPECT_EQ(r->times, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(r->stops, 1);
    EXPECT_EQ(r->getTarget(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(r->getReferenceCount(), 1u);
    EXPECT_EQ(node->getReferenceCount(), 1u); // the manager let go of its target too
    r->release();
}

TEST_F(ActionsTest, RepeatForeverCarriesTheOvershootIntoTheNextPass) {
    auto* inner = new Recorder(0.25f);
    node->runAction(RepeatForever::create(inner));
    inner->release();
    frames(4, 0.1f); // 0, 0.1, 0.2, 0.3: the pass ends 0.05 s early
    // The pass lasts 0.25 s, so the frames give 0, 0.4 and 0.8, and the fourth gives three
    // updates: 1, 0 and the overshoot 0.05 / 0.25 = 0.2.
    ASSERT_EQ(inner->times.size(), 6u);
    EXPECT_FLOAT_EQ(inner->times[3], 1);       // the pass shows its end
    EXPECT_FLOAT_EQ(inner->times[4], 0);       // the next pass starts ...
    EXPECT_NEAR(inner->times[5], 0.2f, 1e-5f); // ... and is 0.05 s in
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, PausingATargetFreezesItsActions) {
    Recorder* r = run(10.0f);
    ActionManager& manager = director.getActionManager();
    frames(2, 0.5f);
    manager.pauseTarget(node);
    EXPECT_TRUE(manager.isTargetPaused(node));
    frames(3, 0.5f);
    EXPECT_EQ(r->times.size(), 2u);
    manager.resumeTarget(node);
    frames(1, 0.5f);
    // The two early frames reach 0.5 s and the paused ones add nothing, so this frame makes it 1.0
    // s of 10.
    EXPECT_EQ(r->times.back(), 1.0f / 10);
}

TEST_F(ActionsTest, TagsFindAndStopActions) {
    Recorder* tagged = run(10.0f, 7);
    run(10.0f);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RemovingDuringAStepSkipsActionsNotYetStepped) {
    Recorder* first = run(10.0f);
    Recorder* second = run(10.0f);
    // Stopping the action drops the manager's reference, and its times are read afterwards.
    second->retain();
    first->onUpdate = [&] { node->stopAction(second); };
    frames(1, 0.1f);
    EXPECT_TRUE(second->times.empty());
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    second->release();
}

TEST_F(ActionsTest, AnActionStoppingItsOwnTargetsActionsSurvivesItsStep) {
    // Not retained on purpose: stopAllActions() runs inside the action's own update, so the
    // manager must keep the object alive until the step is over.
    Recorder* r = run(10.0f);
    r->onUpdate = [&] { node->stopAllActions(); }; // the manager held the last reference
    frames(1, 0.1f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, AnActionAddedDuringAStepFirstStepsNextFrame) {
    Recorder* later = nullptr;
    Recorder* first = run(10.0f);
    first->onUpdate = [&] {
        // The callback runs again in the second frame; the check keeps it from adding another
        // action.
        if (!later) later = run(10.0f);
    };
    frames(1, 0.1f);
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->times.empty());
    frames(1, 0.1f);
    EXPECT_EQ(later->times.size(), 1u);
}

} // namespace
