/*
 * Carries a game object through its life and keeps its sprite in step with it. init() sets neutral
 * values, Setup() puts the object into play and normally schedules update(), and Cleanup() takes
 * it out again. Each unpaused frame update() calls Tick(), whose false result sends the object to
 * MoveToTrash(). The setters for position, offset and rotation store the value, pass it to the
 * sprite and then call a hook, so a hook sees both already changed. Logical position and sprite
 * position are kept apart.
 */
#include "Common/GameObject.h"

#include "Common/CollisionBox.h"
#include "Common/GameManagerBase.h"
#include "Common/Geometry.h"
#include "Common/MyAnimate.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using engine::Vec2;

GameObject::~GameObject() {
    GameObject::Destroy();
}

// The sprite and the parent are not touched here. The object starts out marked as in the trash,
// until Setup() clears the mark.
bool GameObject::init() {
    position = {};
    rotation = 0;
    spriteRelativePosition = {};
    rotationSpeed = 0;
    oldPosition = {};
    inTrash = true;
    removeRequested = false;
    collisionShapeType = COLLISION_SHAPE_NONE;
    collisionCenterDelta = {};
    collisionRadius = 0;
    collisionWidth = collisionHeight = 0;
    polygonPoints.clear();
    ignoreCollision = false;
    collisionPolygon.clear();
    polygonDirty = false;
    trashWhenLeftOfScreen = true;
    leftScreenMargin = 0;
    showCollisionBox = false;
    collisionBox = nullptr;
    speedX = speedY = 0;
    hasBeenInScreen = false;
    return true;
}

// Clearing the pointer makes a second call harmless, such as the one from the destructor after an
// explicit Destroy().
void GameObject::Destroy() {
    if (baseSprite) baseSprite->release();
    baseSprite = nullptr;
}

void GameObject::SetBaseSprite(engine::Sprite* sprite) {
    engine::assignRetained(baseSprite, sprite);
}

// The common library's objects stand without a game too (its tests), and go after the manager: they ask
// for it guarded.
void GameObject::update(float dt) {
    GameManagerBase* manager = GameManagerBase::InstanceOrNull();
    if (manager && manager->IsGamePaused()) return;
    // After a long stall the object advances by at most kMaxFrameTime, so it slows down instead of
    // jumping.
    if (dt > kMaxFrameTime) dt = kMaxFrameTime;
    if (DoTick()) {
        // A requested removal is tested first, so such an object gets no last Tick(). Returning
        // here keeps the screen check below from trashing it a second time.
        if (removeRequested || !Tick(dt)) {
            MoveToTrash();
            return;
        }
    }
    // Only the left side is watched, and the whole sprite plus the margin must have passed it.
    // With width 100, anchor 0.5 and margin 20, the sum is x - 50 + 100 + 20, so the object goes
    // once x is below -70.
    if (trashWhenLeftOfScreen) {
        const float sizeX = GetSizeX();
        float left = GetPositionX();
        if (baseSprite) left -= sizeX * baseSprite->getAnchorPoint().x;
        if (left + sizeX + leftScreenMargin < 0) MoveToTrash();
    }
}

// Flags and rotation start afresh for each run, but the position is kept. The parent is only
// remembered: the sprite is not added to it here.
void GameObject::Setup(engine::Node* parent, int priority) {
    parentNode = parent;
    inTrash = false;
    removeRequested = false;
    ignoreCollision = false;
    hasBeenInScreen = false;
    polygonDirty = true;
    rotation = 0;
    rotationSpeed = 0;
    if (baseSprite) baseSprite->setRotation(0);
    // With kNoUpdate the scheduler never calls update(), so neither Tick() nor the left-edge check
    // runs from there.
    if (priority != kNoUpdate)
        engine::Director::instance().getScheduler().scheduleUpdate(this, this, priority, false);
    GameManagerBase* manager = GameManagerBase::InstanceOrNull();
    if (DoTick() && showCollisionBox && manager) {
        collisionBox = CollisionBox::create();
        collisionBox->Show(this);
        manager->AddCollisionBox(collisionBox);
    }
}

void GameObject::Cleanup() {
    engine::Director::instance().getScheduler().unscheduleUpdate(this);
    if (baseSprite && baseSprite->getParent()) baseSprite->removeFromParentAndCleanup(true);
    if (collisionBox) {
        // Hide() clears the box's target first, so a box that something else still holds does not
        // keep pointing at this object.
        collisionBox->Hide();
        collisionBox->removeFromParentAndCleanup(true);
        collisionBox = nullptr;
    }
    polygonPoints.clear();
    parentNode = nullptr;
}

void GameObject::UpdateSpritePosition() {
    if (!baseSprite) return;
    // The sprite sits on whole units plus its offset: position 10.7 with offset 0.5 gives 10.5,
    // and -10.7 truncates toward zero to -10. The position itself keeps its fraction, so slow
    // movement still adds up over frames.
    baseSprite->setPosition(std::trunc(position.x) + spriteRelativePosition.x,
                            std::trunc(position.y) + spriteRelativePosition.y);
}

void GameObject::SetPosition(const Vec2& p) {
    oldPosition = position;
    position = p;
    UpdateSpritePosition();
    OnPositionUpdated();
}

void GameObject::SetPositionX(float x) {
    // Only the old x is recorded. Moving from (1, 2) with SetPositionX(5) and then SetPositionY(6)
    // therefore leaves oldPosition at (1, 2), the point before both calls.
    oldPosition.x = position.x;
    position.x = x;
    UpdateSpritePosition();
    OnPositionUpdated();
}

void GameObject::SetPositionY(float y) {
    oldPosition.y = position.y;
    position.y = y;
    UpdateSpritePosition();
    OnPositionUpdated();
}

void GameObject::SetSpriteRelativePosition(const Vec2& p) {
    spriteRelativePosition = p;
    UpdateSpritePosition();
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionX(float x) {
    spriteRelativePosition.x = x;
    UpdateSpritePosition();
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionY(float y) {
    spriteRelativePosition.y = y;
    UpdateSpritePosition();
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetRotation(float degrees) {
    rotation = degrees;
    if (baseSprite) baseSprite->setRotation(degrees);
    OnRotationUpdated();
}

float GameObject::GetSizeX() {
    return baseSprite ? baseSprite->getContentSize().width * baseSprite->getScaleX() : 0.0f;
}

float GameObject::GetSizeY() {
    return baseSprite ? baseSprite->getContentSize().height * baseSprite->getScaleY() : 0.0f;
}

float GameObject::GetFootPositionY() {
    if (!baseSprite) return position.y;
    // With y 100, height 40 and anchor 0.5, the foot is at 100 - 20 = 80.
    return position.y - GetSizeY() * baseSprite->getAnchorPoint().y;
}

Vec2 GameObject::GetSpriteCenteredPosition() {
    if (!baseSprite) return position;
    const float w = GetSizeX(), h = GetSizeY();
    const Vec2& anchor = baseSprite->getAnchorPoint();
    // Steps back to the sprite's lower left corner, then half a size forward: x 100 with width 40
    // and anchor 0 gives 120, with anchor 0.5 it stays 100. The sprite's relative offset is not
    // included.
    return {position.x - w * anchor.x + w * 0.5f, position.y - h * anchor.y + h * 0.5f};
}

Vec2 GameObject::GetCollisionCenter() {
    return GetSpriteCenteredPosition() + collisionCenterDelta;
}

void GameObject::MoveToTrash() {
    // The manager is called before the flag is set, so it still sees the earlier value of inTrash.
    // Without a manager only the flag changes.
    if (GameManagerBase* manager = GameManagerBase::InstanceOrNull()) manager->MoveToTrash(this);
    inTrash = true;
}

void GameObject::OnGamePaused(bool paused) {
    // Without running actions there is nothing to pause or resume.
    if (!baseSprite || baseSprite->numberOfRunningActions() == 0) return;
    auto& actions = engine::Director::instance().getActionManager();
    if (paused)
        actions.pauseTarget(baseSprite);
    else
        actions.resumeTarget(baseSprite);
}

bool GameObject::IgnoreCollision(GameObject*) {
    return ignoreCollision;
}

bool GameObject::Tick(float dt) {
    // Goes through SetRotation() so that the sprite and the hook follow: 90 degrees per second
    // over 0.1 s adds 9. The base version returns true, so by itself it never ends the object.
    if (rotationSpeed != 0) SetRotation(WrapDegrees(GetRotation() + dt * rotationSpeed));
    return true;
}

bool GameObject::IsInScreen() {
    // Once the position has been inside, the answer stays true even after the object leaves, until
    // Setup() or init() resets it.
    if (hasBeenInScreen) return true;
    GameManagerBase* manager = GameManagerBase::InstanceOrNull();
    if (!manager) return false;
    const float x = GetPositionX(), y = GetPositionY();
    // Strict on all four sides: a position exactly on an edge does not count yet.
    if (x > 0 && x < manager->GetDesignScreenWidth() && y > 0 && y < manager->GetDesignScreenHeight()) {
        hasBeenInScreen = true;
        return true;
    }
    return false;
}

engine::Node* GameObject::GetGameLayer(int tag) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Looks among the running scene's direct children only; null without a scene or a match.
    return scene ? scene->getChildByTag(tag) : nullptr;
}

bool GameObject::IsFrameDisplayed(const std::string& name) {
    return IsFrameDisplayed(name, baseSprite);
}

bool GameObject::IsFrameDisplayed(const std::string& name, engine::Sprite* sprite) {
    if (!sprite) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().findSpriteFrame(name);
    return frame && sprite->isFrameDisplayed(frame);
}

float GameObject::GetSpriteFrameWidth(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(name);
    // The width of the frame itself, without any sprite's scale; 0 when the frame is not found.
    return frame ? frame->getRect().size.width : 0.0f;
}

float GameObject::GetSpriteFrameHeight(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(name);
    return frame ? frame->getRect().size.height : 0.0f;
}

MyAnimate* GameObject::GetSpriteMyAnimate(engine::Sprite* sprite, int tag) {
    if (!sprite) return nullptr;
    engine::Action* action = sprite->getActionByTag(tag);
    if (auto* animate = dynamic_cast<MyAnimate*>(action)) return animate;
    // A looping animation is wrapped in RepeatForever, and the tag then belongs to the wrapper, so
    // the animation is taken from inside it. A tag that matches no action gives null, which both
    // casts pass through.
    if (auto* repeat = dynamic_cast<engine::RepeatForever*>(action))
        return dynamic_cast<MyAnimate*>(repeat->getInnerAction());
    return nullptr;
}

int GameObject::GetSpriteAnimCurrentFrame(engine::Sprite* sprite, int tag) {
    MyAnimate* animate = GetSpriteMyAnimate(sprite, tag);
    // -1 keeps "no such animation" apart from frame 0.
    return animate ? animate->GetCurrentFrame() : -1;
}

void GameObject::SetSpriteAnimCurrentFrame(engine::Sprite* sprite, int tag, int frame, float elapsed) {
    // Without a matching animation the call does nothing, and the caller is not told.
    if (MyAnimate* animate = GetSpriteMyAnimate(sprite, tag)) animate->SetCurrentFrame(frame, elapsed);
}
