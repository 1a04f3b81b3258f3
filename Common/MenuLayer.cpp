/*
 * Sets a menu up at design size, scales it to the screen and turns touches into MenuCallback
 * calls. Derived menus add their widgets as children; the sprites among them act as buttons
 * through their tags.
 */
#include "Common/MenuLayer.h"

#include "Common/GameManagerBase.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

bool MenuLayer::init() {
    if (!engine::Layer::init()) return false;
    GameManagerBase* manager = GameManagerBase::Instance();
    setContentSize(engine::Size(manager->GetDesignScreenWidth(), manager->GetDesignScreenHeight()));
    setAnchorPoint(engine::Vec2(0, 0));
    setScale(manager->GetSizeScaleFactor());
    // Widgets are laid out for the design area; a screen of another shape moves them at the first draw.
    edges.PlacedForDesign();
    setTouchEnabled(true);
    return true;
}

void MenuLayer::visit(engine::DrawList& list) {
    // Done before the children are drawn, so widgets moved to the new edges appear there in this
    // same frame.
    if (const auto visible = edges.Moved()) OnScreenEdgesChanged(*visible);
    engine::Layer::visit(list);
}

void MenuLayer::registerWithTouchDispatcher() {
    engine::Director::instance().getTouchDispatcher().addTargetedDelegate(this, 0, false, this);
}

bool MenuLayer::touchBegan(engine::Touch* touch) {
    if (!isVisible()) return false;
    GameManagerBase* manager = GameManagerBase::Instance();
    const auto& children = getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(children[i]);
        // A tag of -1 marks a sprite that is not a button; touches pass through it to later
        // children.
        if (!sprite || !sprite->isVisible() || sprite->getTag() == -1) continue;
        if (manager->IsPointInSprite(touch->getLocation(), sprite, SCALE_FACTOR_GAME)) {
            // The search ends right after the callback, so the callback may change the children
            // without upsetting the loop.
            MenuCallback(sprite);
            return true;
        }
    }
    return false;
}

void MenuLayer::OnScreenResolutionChanged(float, float) {
    // The passed size is not used: the manager supplies the factor.
    setScale(GameManagerBase::Instance()->GetSizeScaleFactor());
}
