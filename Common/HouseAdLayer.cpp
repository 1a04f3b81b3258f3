/*
 * Builds the promotion panel once, then gives it a new picture at each showing. Show picks an id
 * from the list, loads its banner and lays the close button and badge around it. The update runs
 * down the timer that Show starts, and touches are refused while it is above zero. A touch on the
 * close button goes to the game manager, while one on the banner is only claimed.
 */
#include "Common/HouseAdLayer.h"

#include "Common/GameManagerBase.h"
#include "Common/PictureSprite.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

namespace {

constexpr unsigned char kBackdropOpacity = 178;
constexpr float kBannerScale = 0.8f;
// How far below the middle of the design area the banner's centre sits: at a height of 320 it is
// at 160 - 60 = 100.
constexpr float kBannerDrop = 60;

// One banner per studio game; id 4 is this game.
constexpr const char* kBannerFiles[9] = {
    "ad_lanternlane.pvr", "ad_mossknight.pvr", "ad_pumpkinpop.pvr",  "ad_gravefield.pvr", "ad_cometcrew.pvr",
    "ad_boltbuggy.pvr",   "ad_dunedrift.pvr",  "ad_beetlebrawl.pvr", "ad_reefrunner.pvr",
};

} // namespace

HouseAdLayer* HouseAdLayer::create() {
    return engine::createAutoreleased<HouseAdLayer>();
}

const char* HouseAdLayer::BannerFile(int id) {
    return id >= 1 && id <= 9 ? kBannerFiles[id - 1] : nullptr;
}

bool HouseAdLayer::init() {
    if (!engine::Layer::init()) return false;
    GameManagerBase* manager = GameManagerBase::Instance();
    const float w = manager->GetDesignScreenWidth(), h = manager->GetDesignScreenHeight();
    setContentSize(engine::Size(w, h));
    setAnchorPoint(engine::Vec2(0, 0));
    setScale(manager->GetSizeScaleFactor());

    engine::Sprite* backdrop = CreateFileSprite("empty_texture.png");
    backdrop->setColor(engine::Color3B{0, 0, 0});
    backdrop->setOpacity(kBackdropOpacity);
    backdrop->setTextureRect(engine::Rect(0, 0, w, h));
    backdrop->setAnchorPoint(engine::Vec2(0, 0));
    backdrop->setPosition(engine::Vec2(0, 0));
    addChild(backdrop, 0);

    // Starts without a picture; PickBanner loads one into this same sprite, so its position and
    // scale here hold for every banner.
    bannerSprite = engine::Sprite::create();
    bannerSprite->setPosition(engine::Vec2(float(int(w)) * 0.5f, float(int(h)) * 0.5f - kBannerDrop));
    bannerSprite->setScale(kBannerScale);
    addChild(bannerSprite, 1);
    storeBadge = CreateFileSprite("samsungapps.png");
    addChild(storeBadge, 2);
    closeButton = CreateFileSprite("ad_close.png");
    addChild(closeButton, 3);
    previousAdId = currentAdId = 0;
    inputBlockTimer = 0;
    return true;
}

void HouseAdLayer::registerWithTouchDispatcher() {
    engine::Director::instance().getTouchDispatcher().addTargetedDelegate(this, 0, false, this);
}

// Visibility follows Show and Hide as well, so a panel that is hidden claims nothing whatever its parent.
void HouseAdLayer::Show() {
    setVisible(true);
    setTouchEnabled(true);
    scheduleUpdate();
    previousAdId = currentAdId;
    inputBlockTimer = 1.0f;
    PickBanner();
    PlaceButtons();
}

void HouseAdLayer::Hide() {
    setVisible(false);
    setTouchEnabled(false);
}

void HouseAdLayer::update(float dt) {
    inputBlockTimer -= dt;
}

// With no ids, the current id and picture stay. Before the first pick the previous id is 0, which
// no banner has, so the first draw of a valid id is accepted.
void HouseAdLayer::PickBanner() {
    if (adIds.empty()) return;
    if (adIds.size() == 1) {
        currentAdId = adIds[0];
    } else {
        // A list of one id repeated would never end: give up after a while and show it again.
        for (int tries = 0; tries < 1000; ++tries) {
            currentAdId = adIds[size_t(lrand48()) % adIds.size()];
            if (currentAdId != previousAdId) break;
        }
    }
    // An id outside 1..9 has no file, and the sprite then keeps the picture it had.
    if (const char* file = BannerFile(currentAdId)) bannerSprite->initWithFile(file);
}

// The close button is centred on the banner's top right corner; the badge sits to its left, just
// above the banner's bottom edge. A 400 by 300 banner at (240, 100), scaled by 0.8, puts the
// button at (400, 220). With a 40 by 40 button and a 100 by 30 badge, the badge goes to (400 - 70,
// 100 - 120 + 35) = (330, 15).
void HouseAdLayer::PlaceButtons() {
    const engine::Vec2 b = bannerSprite->getPosition();
    const engine::Size bs = bannerSprite->getContentSize();
    const float scale = bannerSprite->getScale();
    const engine::Size cs = closeButton->getContentSize();
    const engine::Size ss = storeBadge->getContentSize();
    const engine::Vec2 close(b.x + bs.width * scale / 2, b.y + bs.height * scale / 2);
    closeButton->setPosition(close);
    storeBadge->setPosition(engine::Vec2(close.x - (cs.width / 2 + ss.width / 2),
                                         b.y - bs.height * scale / 2 + (cs.height / 2 + ss.height / 2)));
}

bool HouseAdLayer::touchBegan(engine::Touch* touch) {
    if (!isVisible() || !isTouchEnabled() || inputBlockTimer > 0) return false;
    GameManagerBase* manager = GameManagerBase::Instance();
    // Tested before the banner because the button overlaps the banner's corner: the other way
    // round, a tap on the shared part would not close the panel.
    if (manager->IsPointInSprite(touch->getLocation(), closeButton, SCALE_FACTOR_IPAD)) {
        manager->HideHouseAd();
        return true;
    }
    return manager->IsPointInSprite(touch->getLocation(), bannerSprite, SCALE_FACTOR_IPAD);
}
