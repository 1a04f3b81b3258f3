// The play layer's set-up, activation, background and house-ad handling.
#include "Game/play/PlayLayer.h"

#include "Common/AppConfig.h"
#include "Common/GameScene.h"
#include "Common/TextButton.h"
#include "Common/platform/AdManager.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int kHouseAdZ = 95;
constexpr int kCrosshairZ = 100; // over everything of the game
} // namespace

PlayLayer* PlayLayer::create() {
    return engine::createAutoreleased<PlayLayer>();
}

bool PlayLayer::init() {
    if (!GameLayer::init()) return false;
    AppConfig::Instance()->setAdMobParentNode(this);
    m_session.time = 0;
    m_houseAdDelay = 0;
    // The game scene holds the UI layer before it creates this one.
    GameScene* scene = GameManager::Instance()->GetGameScene();
    m_hud.uiLayer = scene ? scene->getChildByTag(GAME_LAYER_UI) : nullptr;
    if (!m_hud.uiLayer) m_hud.uiLayer = this;
    BuildHud();
    BuildPauseMenu();
    m_pPlayer = Player::create();
    if (m_pPlayer) m_pPlayer->retain();
    BuildTutorial();
    BuildStatistics();
    PlaceScreenWidgets(VisibleRect());
    m_crosshair.Build(m_hud.uiLayer, kCrosshairZ);
    return true;
}

PlayLayer::~PlayLayer() {
    for (TextButton* button : {m_hud.resumeButton, m_hud.restartButton, m_hud.quitButton}) {
        if (!button) continue;
        engine::Director::instance().getScheduler().unscheduleUpdate(button);
        button->release();
    }
    DestroyPools();
}

void PlayLayer::OnActivated() {
    GameLayer::OnActivated();
    setTouchEnabled(true);
    scheduleUpdateWithPriority(0);
    m_hud.uiLayer->setVisible(true);
    m_session.menu = MENU_NONE;
    m_session.ignoreNextTouch = false;
    m_session.leftForMenus = false;
    ShowGameOverStats(false);
}

void PlayLayer::OnDeactivated() {
    GameLayer::OnDeactivated();
    unscheduleUpdate();
    // The menus have the system arrow; a pad let go meanwhile must not still be held on return.
    m_crosshair.Release();
    m_crosshair.Show(false, true);
    ShowSystemArrow(true);
    m_hud.uiLayer->setVisible(false);
    m_hud.dimOverlay->setVisible(false);
    m_session.menu = MENU_NONE;
    if (AppConfig::Instance()->getEnableAds()) AdManager::Instance()->HideAds();
}

// A game sent to the background comes back paused in the pause menu.
void PlayLayer::OnApplicationEnterBackground() {
    if (!isVisible() || houseAdShowing || m_session.ignoreNextTouch ||
        m_session.playState != PLAY_STATE_PLAYING || IsGamePaused())
        return;
    PauseGame(true);
    ShowMenu(MENU_PAUSE);
}

void PlayLayer::ShowHouseAd() {
    if (m_session.playState == PLAY_STATE_PLAYING) PauseGame(true);
    GameLayer::ShowHouseAd(kHouseAdZ);
}

void PlayLayer::OnCloseHouseAd() {
    GameLayer::OnCloseHouseAd();
    if (m_session.playState == PLAY_STATE_PLAYING) PauseGame(false);
    // The tap that closed the ad must not fire the gun.
    m_session.ignoreNextTouch = true;
}
