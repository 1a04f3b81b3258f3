#include "EngineTest.h"

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

using namespace engine;
using namespace enginetest;

namespace {

class RefTest : public EngineTest {
protected:
    void SetUp() override { Counted::alive = 0; }
};

// Autoreleases another object from its destructor, i.e. during a drain.
struct AutoreleasesOnDeath : Counted {
    ~AutoreleasesOnDeath() override { (new Counted())->autorelease(); }
};

struct FailsInit : Counted {
    bool init() { return false; }
};

// An interval action that never finishes, so it keeps its target in the action manager.
struct Endless : ActionInterval {
    Endless() { initWithDuration(1e9f); }
    void update(float) override {}
};

TEST_F(RefTest, PoolReleasesAtTheEndOfTheFrameUnlessRetained) {
    auto* kept = createAutoreleased<Counted>();
    kept->retain();
    createAutoreleased<Counted>();
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_TRUE(AutoreleasePool::instance().contains(kept));

    director.step(1.0f / 60);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    kept->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, ObjectAutoreleasedDuringADrainWaitsForTheNextDrain) {
    (new AutoreleasesOnDeath())->autorelease();
    director.step(0);
    EXPECT_EQ(Counted::alive, 1); // the one its destructor autoreleased
    EXPECT_EQ(AutoreleasePool::instance().size(), 1u);
    director.step(0);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, PoolDrainsEvenWhileTheAnimationIsStopped) {
    director.stopAnimation();
    createAutoreleased<Counted>();
    director.step(0);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, CreateReturnsNullAndFreesWhenInitFails) {
    EXPECT_EQ(createAutoreleased<FailsInit>(), nullptr);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(RefTest, AssignRetainedSwapsReferences) {
    auto* a = new Counted();
    auto* b = new Counted();
    Counted* slot = nullptr;
    assignRetained(slot, a);
    assignRetained(slot, a); // same value again keeps exactly one extra reference
    EXPECT_EQ(a->getReferenceCount(), 2u);
    assignRetained(slot, b);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    assignRetained(slot, static_cast<Counted*>(nullptr));
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
    EXPECT_EQ(Counted::alive, 0);
}

// A node type that is also counted, to check that `end` frees a whole running game.
struct CountedLayer : Layer {
    CountedLayer() { ++Counted::alive; }
    ~CountedLayer() override { --Counted::alive; }
};

TEST_F(RefTest, EndFreesScenesSchedulesActionsAndDelegates) {
    Scene* scene = runScene();
    auto* layer = createAutoreleased<CountedLayer>();
    layer->setTouchEnabled(true);
    layer->scheduleUpdate();
    layer->runAction(new Endless())->autorelease();
    scene->addChild(layer);
    auto* offStage = createAutoreleased<CountedLayer>(); // scheduled and acting, never added
    offStage->scheduleUpdate();
    offStage->runAction(new Endless())->autorelease();
    director.step(0);
    EXPECT_EQ(Counted::alive, 2);

    director.end();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(director.getRunningScene(), nullptr);
}

} // namespace
