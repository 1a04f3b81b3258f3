/*
 * Drives the touch dispatcher with made-up touches and checks who hears of them, in what order and
 * for how long. The hand-made delegates write their name and phase to one shared log, so comparing
 * that log proves both the calls and their order. The dispatcher is given bare pointers, while the
 * fixture's vector or the test itself keeps the delegates alive. The last test uses real layers,
 * which come and go in the dispatcher with their touch setting and their place on the stage.
 */
#include "EngineTest.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

using namespace engine;
using namespace enginetest;

namespace {

// Logs "<name>.<phase>" and claims began touches when told to.
struct Delegate : TouchDelegate {
    Delegate(std::string n, Log* l, bool c) : name(std::move(n)), log(l), claims(c) {}
    bool touchBegan(Touch*) override {
        // Logged before the hook runs and before the claim is returned, so whatever the hook
        // changes happens in the middle of the began dispatch.
        log->push_back(name + ".began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch*) override { log->push_back(name + ".moved"); }
    void touchEnded(Touch*) override { log->push_back(name + ".ended"); }
    void touchCancelled(Touch*) override { log->push_back(name + ".cancelled"); }
    std::string name;
    Log* log;
    bool claims;
    std::function<void()> onBegan;
};

class TouchTest : public EngineTest {
protected:
    Delegate& add(const std::string& name, int priority, bool swallows, bool claims) {
        // The delegate lives on the heap, so the pointer held by the dispatcher and the reference
        // returned stay good when the vector grows.
        delegates.push_back(std::make_unique<Delegate>(name, &log, claims));
        dispatcher.addTargetedDelegate(delegates.back().get(), priority, swallows);
        return *delegates.back();
    }
    // One whole touch with id 0. The log is emptied first, so the copy returned holds this gesture
    // alone.
    Log gesture() {
        log.clear();
        dispatcher.touchBegan(0, {10, 10});
        dispatcher.touchMoved(0, {20, 20});
        dispatcher.touchEnded(0, {20, 20});
        return log;
    }
    TouchDispatcher& dispatcher = director.getTouchDispatcher();
    std::vector<std::unique_ptr<Delegate>> delegates;
};

TEST_F(TouchTest, DeliveryFollowsPriorityClaimsAndSwallowing) {
    struct Entry {
        const char* name;
        int priority;
        bool swallows, claims;
    };
    struct Case {
        const char* what;
        std::vector<Entry> delegates;
        Log expected;
    };
    // In the first case the menu at -128 goes before the layer at 0 although it was added later.
    // In the third, a at -1 leads, then b and c tie at 0 and keep the order they were added in; c
    // hears the began but claims nothing, so it gets no moved or ended.
    const Case cases[] = {
        {"a swallowed claim stops lower priorities; only the claimer follows the touch",
         {{"layer", 0, false, true}, {"menu", -128, true, true}},
         {"menu.began", "menu.moved", "menu.ended"}},
        {"a swallowing delegate that does not claim passes the touch on",
         {{"menu", -128, true, false}, {"layer", 0, false, true}},
         {"menu.began", "layer.began", "layer.moved", "layer.ended"}},
        {"claims without swallowing are shared, in priority order",
         {{"b", 0, false, true}, {"a", -1, false, true}, {"c", 0, false, false}},
         {"a.began", "b.began", "c.began", "a.moved", "b.moved", "a.ended", "b.ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Delegates of the case before are still alive in the vector and would be called again, so
        // the dispatcher is emptied first.
        dispatcher.removeAllDelegates();
        for (const Entry& e : c.delegates)
            add(e.name, e.priority, e.swallows, e.claims);
        EXPECT_EQ(gesture(), c.expected);
    }
}

TEST_F(TouchTest, CancelReachesOnlyClaimersAndEndsTheTouch) {
    add("claimer", 0, false, true);
    add("bystander", 1, false, false);
    dispatcher.touchBegan(3, {0, 0});
    // Drops the two began entries, leaving only what the cancel and the late end cause.
    log.clear();
    dispatcher.touchCancelled(3, {0, 0});
    dispatcher.touchEnded(3, {0, 0}); // already over
    EXPECT_EQ(log, (Log{"claimer.cancelled"}));
}

TEST_F(TouchTest, ChangesDuringADispatchApplyAfterIt) {
    Delegate& first = add("first", 0, false, true);
    // Kept outside the fixture's vector and unregistered until the hook adds it, so the test has
    // to unregister it before it goes out of scope.
    auto late = std::make_unique<Delegate>("late", &log, true);
    first.onBegan = [&] {
        dispatcher.addTargetedDelegate(late.get(), -5, false);
        dispatcher.removeDelegate(&first);
        // Asked in mid-dispatch, the dispatcher already answers with the new state, though the
        // delivery under way still follows the old one.
        EXPECT_TRUE(dispatcher.isRegistered(late.get()));
        EXPECT_FALSE(dispatcher.isRegistered(&first));
        first.onBegan = nullptr;
    };
    add("second", 1, false, true);
    // The removed delegate claimed the touch but gets no moved or ended, and the late one missed
    // the began, so it gets nothing of this gesture. In the next one it leads, as -5 comes before
    // 1.
    EXPECT_EQ(gesture(), (Log{"first.began", "second.began", "second.moved", "second.ended"}));
    EXPECT_EQ(gesture(), (Log{"late.began", "second.began", "late.moved", "second.moved", "late.ended",
                              "second.ended"}));
    dispatcher.removeDelegate(late.get());
}

TEST_F(TouchTest, TheOwnerIsRetainedWhileRegistered) {
    Delegate& d = add("d", 0, false, false);
    Node* owner = new Node();
    // The helper registered it without an owner, so it is taken out and added again with one. The
    // count goes from 1 for the new node to 2 while registered, then back to 1.
    dispatcher.removeDelegate(&d);
    dispatcher.addTargetedDelegate(&d, 0, false, owner);
    EXPECT_EQ(owner->getReferenceCount(), 2u);
    dispatcher.removeDelegate(&d);
    EXPECT_EQ(owner->getReferenceCount(), 1u);
    owner->release();
}

// A layer that claims every touch.
struct GreedyLayer : Layer {
    bool touchBegan(Touch*) override { return true; }
};

TEST_F(TouchTest, ALayerIsADelegateWhileTouchEnabledAndOnStage) {
    Scene* scene = runScene();
    auto* layer = createAutoreleased<GreedyLayer>();
    layer->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher.isRegistered(layer)); // off stage
    scene->addChild(layer);
    EXPECT_TRUE(dispatcher.isRegistered(layer));
    layer->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher.isRegistered(layer));
    layer->setTouchEnabled(true);
    // Leaving the parent gives up the parent's reference; this one keeps the layer alive for the
    // question that follows and is released after it.
    layer->retain();
    layer->removeFromParentAndCleanup(true);
    EXPECT_FALSE(dispatcher.isRegistered(layer));
    layer->release();

    // Priority 0, not swallowing: a later delegate at the same priority still sees the touch.
    scene->addChild(createAutoreleased<GreedyLayer>());
    // The layer just added is the last child. It is on stage already, so enabling touch registers
    // it before the next delegate is added.
    static_cast<Layer*>(scene->getChildren().back())->setTouchEnabled(true);
    add("after", 0, false, true);
    EXPECT_EQ(gesture(), (Log{"after.began", "after.moved", "after.ended"}));
}

} // namespace
