/*
 * Keeps a tree of reference-counted nodes and turns it into transforms, stage state and draw
 * calls. Geometry setters only mark the cached local matrix stale, and the next transform request
 * rebuilds it; the child list is likewise sorted only when getChildren is called. Adding a child
 * retains it and enters it if the parent is running; removing it exits it if the parent is
 * running, optionally cleans it up, then releases it. Updates and actions belong to the director's
 * scheduler and action manager, which the node pauses or resumes as it leaves or enters the stage.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cassert>
#include <numbers>

namespace engine {

namespace {

unsigned long nextArrival = 0; // global, so reordering puts a child after everything added before

Scheduler& scheduler() {
    return Director::instance().getScheduler();
}
ActionManager& actionManager() {
    return Director::instance().getActionManager();
}

} // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // Scheduled or acting nodes are retained by those systems, so these only tidy up after a late release.
    scheduler().unscheduleUpdate(this);
    actionManager().removeAllActionsFromTarget(this);
    for (Node* child : children) {
        // A child retained elsewhere outlives this node, so its back pointer is cleared before the
        // release.
        child->parent = nullptr;
        child->release();
    }
}

void Node::setPosition(const Vec2& p) {
    position = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the content size: (0.5, 0.5) on a 100 × 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
}

void Node::setContentSize(const Size& size) {
    contentSize = size;
    // The matrix depends on the size through the anchor, so a resize makes it stale too.
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    markTransformDirty();
}

void Node::setScale(float s) {
    scaleX = scaleY = s;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY = s;
    markTransformDirty();
}

void Node::setVisible(bool v) {
    visible = v;
}

// --- tree -------------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child->zOrder, child->tag);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child->tag);
}

void Node::addChild(Node* child, int z, int childTag) {
    assert(child && !child->parent && child != this);
    // Where asserts are compiled out, a null child or one that already has a parent is ignored
    // rather than moved.
    if (!child || child->parent) return;
    child->retain();
    insertChild(child, z);
    child->tag = childTag;
    child->setParent(this);
    // Entering comes last, so the enter handler already sees its parent, tag and place in the
    // list.
    if (running) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->zOrder = z;
    child->arrival = nextArrival++;
    children.push_back(child);
    childrenDirty = true;
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return;
    // The child exits and cleans up while still attached, so its handlers can reach the parent.
    // The release comes last because it may destroy the child.
    if (running) child->onExit();
    if (cleanupChild) child->cleanup();
    // The exit handlers may have changed the list: look the child up again.
    it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) children.erase(it);
    child->setParent(nullptr);
    child->release();
}

void Node::removeFromParentAndCleanup(bool cleanupThis) {
    if (parent) parent->removeChild(this, cleanupThis);
}

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
    // Detached first, so exit handlers that touch the list see it already empty.
    std::vector<Node*> old;
    old.swap(children);
    for (Node* child : old) {
        if (running) child->onExit();
        if (cleanupChildren) child->cleanup();
        child->setParent(nullptr);
        child->release();
    }
}

// Searches direct children only; when tags repeat, the first in draw order wins.
Node* Node::getChildByTag(int t) const {
    for (Node* child : getChildren())
        if (child->tag == t) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent != this) return;
    child->zOrder = z;
    // A fresh arrival number moves the child behind its siblings of equal z in the order, so it
    // draws after them even when z did not change.
    child->arrival = nextArrival++;
    childrenDirty = true;
}

// The reference is to the live list, so later additions and removals show through it; loops that
// call handlers fetch it again on each pass.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty) return;
    std::sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        // Arrival numbers break ties, so equal z keeps insertion order although std::sort is not
        // stable. Children (z 0, arrival 5), (z 0, arrival 7) and (z -1, arrival 9) end up as 9,
        // 5, 7.
        return a->zOrder != b->zOrder ? a->zOrder < b->zOrder : a->arrival < b->arrival;
    });
    childrenDirty = false;
}

void Node::setParent(Node* p) {
    parent = p;
}

// --- transforms -------------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() {
    if (!transformDirty) return cachedTransform;
    // translate(position) · rotate · scale · translate(−anchor), rotation clockwise on screen.
    float cs = 1, sn = 0;
    if (rotation != 0) {
        // Negated because y points up here while positive degrees turn clockwise. At 90 degrees cs
        // is 0 and sn is -1, so the point (1, 0) maps to (0, -1), straight down.
        const float r = -rotation * float(std::numbers::pi) / 180.0f;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    const Vec2 anchor = getAnchorPointInPoints();
    AffineTransform t{cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, 0, 0};
    // Chosen so that the anchor lands exactly on position. With position (100, 50), size 40 × 20,
    // anchor (0.5, 0.5) and scale 2, the translation is (100 - 40, 50 - 20) = (60, 30), and the
    // anchor at (20, 10) maps back to (100, 50).
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    cachedTransform = t;
    transformDirty = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() {
    AffineTransform t = nodeToParentTransform();
    // Composes from the innermost node outwards, up to and including the root. Going through the
    // virtual call honours subclasses that override their local transform.
    for (Node* p = parent; p; p = p->parent)
        t = t.then(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) {
    return nodeToWorldTransform().apply(nodePoint);
}

// --- stage ------------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are visited, so a child added by an enter handler enters at once
    // through addChild; the running check in the loop then skips it.
    running = true;
    if (updateScheduled) scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    // Index loop: an enter handler may add children, which then enter by themselves.
    for (size_t i = 0; i < getChildren().size(); ++i) {
        Node* child = getChildren()[i];
        if (!child->running) child->onEnter();
    }
}

void Node::onExit() {
    if (updateScheduled) scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    // Cleared before the children exit, so a child added by one of their exit handlers is not
    // entered.
    running = false;
    for (size_t i = 0; i < getChildren().size(); ++i) {
        Node* child = getChildren()[i];
        if (child->running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->cleanup();
}

// --- updates and actions ----------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // Off stage the update waits, paused, until the node enters.
    scheduler().scheduleUpdate(this, this, priority, !running);
    updateScheduled = true;
    updatePriority = priority;
}

void Node::unscheduleUpdate() {
    if (!updateScheduled) return;
    updateScheduled = false;
    scheduler().unscheduleUpdate(this);
}

Action* Node::runAction(Action* action) {
    // An action started off stage is added paused, and onEnter resumes it.
    if (action) actionManager().addAction(action, this, !running);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}

void Node::stopActionByTag(int t) {
    actionManager().removeActionByTag(t, this);
}

Action* Node::getActionByTag(int t) {
    return actionManager().getActionByTag(t, this);
}

unsigned Node::numberOfRunningActions() {
    return actionManager().numberOfRunningActionsInTarget(this);
}

// --- drawing ----------------------------------------------------------------------------------------

void Node::visit(DrawList& list) {
    // Hiding a node hides its whole subtree, since the children are never reached.
    if (!visible) return;
    list.pushTransform(nodeToParentTransform());
    const std::vector<Node*>& kids = getChildren();
    size_t i = 0;
    // Relies on the sorted order to stop at the first child with z of 0 or more. For z values -2,
    // -1, 0, 3 the sequence is -2, -1, this node, 0, 3.
    for (; i < kids.size() && kids[i]->zOrder < 0; ++i)
        kids[i]->visit(list);
    draw(list);
    for (; i < kids.size(); ++i)
        kids[i]->visit(list);
    list.popTransform();
}

void Node::draw(DrawList&) {}

} // namespace engine
