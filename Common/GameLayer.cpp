/*
 * Sizes a layer to the design area and scales it to the screen, so that subclasses place their
 * widgets in design units. init() takes both from the game manager, which must exist by then. A
 * later change of resolution renews only the scale; moved screen edges are noticed in visit() and
 * passed to the subclass.
 */
#include "Common/GameLayer.h"

#include "Common/AppConfig.h"
#include "Common/GameManagerBase.h"
#include "Common/platform/AdManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

bool GameLayer::init() {
    if (!engine::Layer::init()) return false;
    GameManagerBase* manager = GameManagerBase::Instance();
    setContentSize(engine::Size(manager->GetDesignScreenWidth(), manager->GetDesignScreenHeight()));
    setAnchorPoint(engine::Vec2(0, 0));
    setScale(manager->GetSizeScaleFactor());
    // Widgets are laid out for the design area; a screen of another shape moves them at the first draw.
    edges.PlacedForDesign();
    return true;
}

void GameLayer::visit(engine::DrawList& list) {
    // Has to come before the base visit, or the children would be drawn once more at their old
    // places.
    if (const auto visible = edges.Moved()) OnScreenEdgesChanged(*visible);
    engine::Layer::visit(list);
}

void GameLayer::registerWithTouchDispatcher() {
    engine::Director::instance().getTouchDispatcher().addTargetedDelegate(this, 0, false, this);
}

void GameLayer::OnActivated() {
    setVisible(true);
    // A layer shown again starts without the flag, even if it was hidden with a house ad up.
    houseAdShowing = false;
}

void GameLayer::OnDeactivated() {
    setVisible(false);
}

void GameLayer::OnScreenResolutionChanged(float, float) {
    setScale(GameManagerBase::Instance()->GetSizeScaleFactor());
}

void GameLayer::OnCloseHouseAd() {
    houseAdShowing = false;
}

void GameLayer::ShowHouseAd(int z) {
    houseAdShowing = true;
    GameManagerBase::Instance()->ShowHouseAd(z);
}

float GameLayer::GetSpriteHalfWidth(engine::Sprite* sprite) {
    return sprite->getContentSize().width * 0.5f;
}

float GameLayer::GetSpriteHalfHeight(engine::Sprite* sprite) {
    return sprite->getContentSize().height * 0.5f;
}

// The banner's height in design units, or 0 with ads off or no banner up: a height of 100 with
// size factor 2 and device factor 1 gives 50.
float GameLayer::GetHUDDeltaY() {
    if (!AppConfig::Instance()->getEnableAds() || !AdManager::Instance()->IsAdDisplayed()) return 0;
    GameManagerBase* manager = GameManagerBase::Instance();
    return float(AdManager::Instance()->GetAdsHeight()) / manager->GetSizeScaleFactor() *
           manager->GetDeviceUnitScaleFactor();
}
