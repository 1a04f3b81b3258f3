#pragma once
// The scene graph. A node holds (retains) its children, which draw in (z, arrival) order: negative z
// before the parent, the rest after it.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;

class Node : public Ref, public Updatable {
public:
    static Node* create();
    virtual bool init();
    ~Node() override;

    // Transform fields.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position; }
    void setPositionX(float x) { setPosition(Vec2(x, position.y)); }
    void setPositionY(float y) { setPosition(Vec2(position.x, y)); }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize; }
    virtual void setRotation(float degrees); // clockwise on screen
    float getRotation() const { return rotation; }
    virtual void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible; }
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }
    int getZOrder() const { return zOrder; }

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup);
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    virtual void reorderChild(Node* child, int z);
    const std::vector<Node*>& getChildren() const; // sorted by (z, arrival)
    Node* getParent() const { return parent; }
    virtual void setParent(Node* parent);

    // Transforms. The node-to-parent transform is built from position, anchor, scale and rotation
    // unless a subclass overrides it.
    virtual AffineTransform nodeToParentTransform();
    AffineTransform nodeToWorldTransform();
    AffineTransform worldToNodeTransform();
    Vec2 convertToNodeSpace(const Vec2& worldPoint);
    Vec2 convertToWorldSpace(const Vec2& nodePoint);

    // Stage. Entering the running scene resumes the node's update and actions; leaving pauses them.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running; }
    // Stops actions and unschedules, recursively.
    virtual void cleanup();

    // Per-frame update through the director's scheduler.
    void update(float) override {}
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();

    // Actions through the director's action manager.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned numberOfRunningActions();

    // Drawing: `visit` walks the subtree into the draw list; `draw` adds this node's own geometry
    // with the list's current transform.
    virtual void visit(DrawList& list);
    virtual void draw(DrawList& list);

    // Colour and opacity of the node itself (they do not cascade). Nodes that draw nothing ignore them.
    virtual void setColor(const Color3B& c) { color = c; }
    const Color3B& getColor() const { return color; }
    virtual void setOpacity(uint8_t o) { opacity = o; }
    uint8_t getOpacity() const { return opacity; }

protected:
    void markTransformDirty() { transformDirty = true; }
    void sortChildrenIfNeeded() const;

    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    bool visible = true;
    int tag = -1;
    int zOrder = 0;
    unsigned long arrival = 0;
    Node* parent = nullptr;
    bool running = false;
    bool updateScheduled = false;
    int updatePriority = 0;
    Color3B color;
    uint8_t opacity = 255;
    bool transformDirty = true;
    AffineTransform cachedTransform;

private:
    mutable std::vector<Node*> children;
    mutable bool childrenDirty = false;
    void insertChild(Node* child, int z);
};

} // namespace engine
