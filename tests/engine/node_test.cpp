/*
 * Covers what a node does for its subtree: ordering children, combining transforms, drawing,
 * entering and leaving the stage, cleaning up and owning. Tests on ordering and transforms work on
 * detached nodes. The others put nodes into a running scene, step or draw through the director,
 * and read back the log, the step counters or the number of live objects. A node's updates and
 * actions advance only while it is on stage, so several tests depend on when it is added and
 * removed.
 */
#include "EngineTest.h"

#include "engine/actions/Action.h"

using namespace engine;
using namespace enginetest;

namespace {

class NodeTest : public EngineTest {};

Node* child(Node* parent, int z, int tag) {
    Node* n = Node::create();
    parent->addChild(n, z, tag);
    return n;
}

std::vector<int> tags(const Node* parent) {
    std::vector<int> out;
    for (const Node* n : parent->getChildren())
        out.push_back(n->getTag());
    return out;
}

// Rotation goes through sine and cosine, so results are compared with a small tolerance.
void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

// Counts its own steps; never finishes.
struct CountingAction : ActionInterval {
    CountingAction() { initWithDuration(100); }
    void update(float) override { ++steps; }
    int steps = 0;
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    child(parent, 0, 1);
    child(parent, -1, 2);
    Node* three = child(parent, 0, 3);
    child(parent, 5, 4);
    child(parent, -1, 5);
    // Depth -1 holds 2 and 5, depth 0 holds 1 and 3, depth 5 holds 4, each group in the order of
    // adding.
    EXPECT_EQ(tags(parent), (std::vector<int>{2, 5, 1, 3, 4}));
    // Three moves to depth -1 and lands behind 5, although it was added to the parent before 5.
    parent->reorderChild(three, -1); // a reorder counts as a new arrival
    EXPECT_EQ(tags(parent), (std::vector<int>{2, 5, 3, 1, 4}));
    EXPECT_EQ(three->getZOrder(), -1);
    EXPECT_EQ(parent->getChildByTag(3), three);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(Node::create()->getTag(), -1);
}

TEST_F(NodeTest, TransformIsTranslateRotateScaleMinusAnchor) {
    struct Case {
        const char* what;
        Vec2 position, anchor;
        Size size;
        float rotation, scaleX, scaleY;
        Vec2 local, inParent;
    };
    // Worked through for the last case: the anchor (1, 0) of a 4 × 2 node is the point (4, 0).
    // Local (0, 2) less the anchor is (-4, 2), scaled (-8, 2), turned by 180 degrees (8, -2), and
    // moved by (20, 30) it is (28, 28).
    const Case cases[] = {
        {"identity", {0, 0}, {0, 0}, {10, 10}, 0, 1, 1, {3, 4}, {3, 4}},
        {"position", {100, 50}, {0, 0}, {10, 10}, 0, 1, 1, {3, 4}, {103, 54}},
        {"anchor", {100, 50}, {0.5f, 0.5f}, {10, 20}, 0, 1, 1, {5, 10}, {100, 50}},
        {"scale about anchor", {100, 50}, {0.5f, 0.5f}, {10, 20}, 0, 2, 3, {10, 20}, {110, 80}},
        {"rotation turns clockwise", {0, 0}, {0, 0}, {0, 0}, 90, 1, 1, {1, 0}, {0, -1}},
        {"rotate about anchor", {100, 50}, {0.5f, 0.5f}, {10, 20}, 90, 1, 1, {10, 10}, {100, 45}},
        {"all together", {20, 30}, {1, 0}, {4, 2}, 180, 2, 1, {0, 2}, {28, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::create();
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setRotation(c.rotation);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        expectNear(n->nodeToParentTransform().apply(c.local), c.inParent);
        // The parent adds a plain shift of 1000, so the world position is the one in the parent
        // plus that. The way back must undo both transforms.
        Node* parent = Node::create();
        parent->setPosition(1000, 0);
        parent->addChild(n);
        expectNear(n->convertToWorldSpace(c.local), c.inParent + Vec2(1000, 0));
        expectNear(n->convertToNodeSpace(c.inParent + Vec2(1000, 0)), c.local);
    }
}

// The owner writes the transform; position, rotation and scale are ignored.
struct FixedTransformNode : LogNode {
    AffineTransform fixed{0, 2, -2, 0, 40, 60};
    AffineTransform nodeToParentTransform() override { return fixed; }
};

TEST_F(NodeTest, ACustomNodeToParentTransformIsUsedUnchanged) {
    Scene* scene = runScene();
    Node* layer = Node::create();
    layer->setScale(0.5f);
    scene->addChild(layer);
    auto* custom = createAutoreleased<FixedTransformNode>();
    // Values that would clearly spoil the result if the node's own position or rotation were used.
    custom->setPosition(999, 999);
    custom->setRotation(33);
    layer->addChild(custom);

    // `then` applies the node's fixed transform first and the layer's scale after it, the order
    // from child to parent.
    const AffineTransform world = custom->fixed.then(AffineTransform::scale(0.5f, 0.5f));
    director.step(0);
    // Drawing and the direct query must agree on the same matrix.
    EXPECT_EQ(custom->drawnWith, world);
    EXPECT_EQ(custom->nodeToWorldTransform(), world);
    expectNear(custom->convertToNodeSpace(world.apply(Vec2(7, -3))), Vec2(7, -3));
}

TEST_F(NodeTest, VisitDrawsNegativeZBeforeTheParentAndSkipsHiddenSubtrees) {
    Scene* scene = runScene();
    LogNode* parent = LogNode::create("parent", &log);
    scene->addChild(parent);
    parent->addChild(LogNode::create("front", &log), 1);
    parent->addChild(LogNode::create("back", &log), -1);
    parent->addChild(LogNode::create("zero", &log), 0);
    LogNode* hidden = LogNode::create("hidden", &log);
    hidden->setVisible(false);
    hidden->addChild(LogNode::create("underHidden", &log));
    parent->addChild(hidden, -2);
    // Adding the nodes to the running scene has logged their enter events, and only the draws
    // matter here.
    log.clear();
    director.drawScene();
    // The hidden node has the lowest depth and would come first, but neither it nor its child
    // draws.
    EXPECT_EQ(log, (Log{"back.draw", "parent.draw", "zero.draw", "front.draw"}));
}

TEST_F(NodeTest, ANodeOffStageDoesNotTickAndResumesOnEnter) {
    Scene* scene = runScene();
    LogNode* node = LogNode::create("n", nullptr);
    // The node spends whole frames outside the tree, where no parent holds it while the pool
    // drains. This reference is given back at the end.
    node->retain();
    auto* action = new CountingAction();
    node->runAction(action);
    // From here on the action manager holds the action. The reads of `action->steps` below rely on
    // its staying there, also while the node is off stage.
    action->release();
    node->scheduleUpdate();
    director.step(0.1f);
    // Scheduled and acting, but not yet in a scene, so nothing has advanced.
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(action->steps, 0);

    scene->addChild(node);
    EXPECT_TRUE(node->isRunning());
    director.step(0.1f);
    EXPECT_EQ(node->updates, 1);
    EXPECT_EQ(action->steps, 1);

    node->removeFromParentAndCleanup(false); // leaves the stage, keeps its update and actions
    director.step(0.1f);
    EXPECT_EQ(node->updates, 1);
    EXPECT_EQ(action->steps, 1);
    scene->addChild(node);
    // Counting goes on from 1 to 2 without scheduling or running anything again.
    director.step(0.1f);
    EXPECT_EQ(node->updates, 2);
    EXPECT_EQ(action->steps, 2);
    node->release();
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    Scene* scene = runScene();
    LogNode* parent = LogNode::create("parent", &log);
    parent->addChild(LogNode::create("child", &log));
    scene->addChild(parent);
    parent->removeFromParentAndCleanup(true);
    // The parent comes before its child both on entering and on leaving.
    EXPECT_EQ(log, (Log{"parent.enter", "child.enter", "parent.exit", "child.exit"}));
}

TEST_F(NodeTest, RemovingWithCleanupStopsActionsAndUnschedulesRecursively) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    // Removal drops the tree's reference, and the node is examined afterwards.
    parent->retain();
    Node* grandchild = Node::create();
    parent->addChild(grandchild);
    scene->addChild(parent);
    for (Node* n : {parent, grandchild}) {
        n->scheduleUpdate();
        // runAction hands the action back, so the reference from `new` can be dropped at once,
        // leaving it to the action manager.
        n->runAction(new CountingAction())->release();
    }
    // Called on the parent alone; the loop below checks that the cleanup went down to the
    // grandchild.
    parent->removeFromParentAndCleanup(true);
    for (Node* n : {parent, grandchild}) {
        EXPECT_FALSE(director.getScheduler().isScheduled(n));
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
    EXPECT_EQ(grandchild->getParent(), parent); // cleanup leaves the subtree itself alone
    parent->release();
}

TEST_F(NodeTest, TheTreeHoldsItsChildren) {
    // The counter is shared between tests, so it starts from zero here.
    Counted::alive = 0;
    struct CountedNode : Node {
        CountedNode() { ++Counted::alive; }
        ~CountedNode() override { --Counted::alive; }
    };
    // Made with plain `new`, so the root is not in the pool and the release below is its last. Its
    // death frees the child, and the child's death frees the grandchild.
    Node* root = new Node();
    Node* kid = createAutoreleased<CountedNode>();
    root->addChild(kid);
    kid->addChild(createAutoreleased<CountedNode>());
    director.step(0); // the pool lets go; the tree keeps them
    EXPECT_EQ(Counted::alive, 2);
    root->release();
    EXPECT_EQ(Counted::alive, 0);
}

} // namespace
