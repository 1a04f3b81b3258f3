// The HUD, the pause menu, the tutorial pictures and the game-over statistics: built once, refreshed every
// frame, shown and hidden with the menus.
#include "Common/AppConfig.h"
#include "Common/GameManagerBase.h"
#include "Common/TextButton.h"
#include "Common/platform/AdManager.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kFont = "font.fnt";
constexpr engine::Color3B kYellow{255, 230, 8};
constexpr engine::Color3B kCyan{13, 255, 255};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kDimRed{76, 0, 0};
constexpr uint8_t kSlotOpacity = 178;
constexpr int kHudZ = 87, kScoreZ = 88, kDimZ = 89, kOverlayZ = 90;

constexpr const char* kStatNames[PlayLayer::kStatRows] = {
    "score  :",          "waves survived  :", "total kills  :",   "headshot kills  :", "legshot kills  :",
    "bodyshot kills  :", "throwing kills  :", "falling kills  :", "bombie kills  :",   "critical kills  :",
};

float W() {
    return DesignWidth();
}
float H() {
    return DesignHeight();
}
float Width(engine::Node* n) {
    return n->getContentSize().width;
}
float Height(engine::Node* n) {
    return n->getContentSize().height;
}

// Centre of the pause menu's middle row: 339 for a 768-unit screen.
float MenuBaseY() {
    return (H() - 180) / 2 + 45;
}

} // namespace

engine::Sprite* PlayLayer::AddSprite(const char* frame, engine::Node* parent, int z) {
    engine::Sprite* sprite = CreateFrameSprite(frame);
    parent->addChild(sprite, z);
    return sprite;
}

engine::LabelBMFont* PlayLayer::AddLabel(const char* text, engine::Color3B color, engine::Node* parent,
                                         int z) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kFont);
    label->setColor(color);
    parent->addChild(label, z);
    return label;
}

void PlayLayer::BuildHud() {
    m_pBackground = engine::Sprite::create();
    m_pBackground->setPosition(0, float(int(std::trunc(H())) / 2));
    m_pBackground->setTag(0); // no stage picture yet
    addChild(m_pBackground, 0);

    m_pPauseButton = AddSprite("hud_pause.psd", this, kHudZ);
    m_pPauseButton->setPosition(W() - 0.75f * Width(m_pPauseButton), H() - 1.75f * Height(m_pPauseButton));

    for (int i = 0; i < kMaxShellIcons; ++i) {
        m_pBulletIcons[i] = AddSprite("hud_bullets.psd", this, kHudZ);
        const float w = Width(m_pBulletIcons[i]);
        m_pBulletIcons[i]->setPosition(0.7f * w + 0.6f * w * float(i),
                                       H() - 0.5f * Height(m_pBulletIcons[i]));
        m_pBulletSlotIcons[i] = AddSprite("hud_bullets_d.psd", this, kHudZ);
        m_pBulletSlotIcons[i]->setPosition(m_pBulletIcons[i]->getPosition());
        m_pBulletSlotIcons[i]->setOpacity(kSlotOpacity);
    }
    for (int i = 0; i < kMaxLifeIcons; ++i) {
        m_pLifeIcons[i] = AddSprite("hud_lives.psd", this, kHudZ);
        m_pLifeIcons[i]->setPosition(W() - float(i + 1) * Width(m_pLifeIcons[i]),
                                     H() - 0.5f * Height(m_pLifeIcons[i]));
        m_pLifeSlotIcons[i] = AddSprite("hud_lives_d.psd", this, kHudZ);
        m_pLifeSlotIcons[i]->setPosition(m_pLifeIcons[i]->getPosition());
        m_pLifeSlotIcons[i]->setOpacity(kSlotOpacity);
    }

    m_pScoreIcon = AddSprite("hud_score.psd", this, kHudZ);
    m_pScoreIcon->setPosition(GameManager::Instance()->GetUserInterfaceStartX() + 540,
                              H() - 0.5f * Height(m_pScoreIcon));
    const engine::Vec2 score = m_pScoreIcon->getPosition();
    m_pScoreLabel = AddLabel("0", kYellow, this, kScoreZ);
    m_pScoreLabel->setPosition(score.x, score.y + 10);
    m_pBestLabel = AddLabel("BEST:0", kCyan, this, kScoreZ);
    m_pBestLabel->setPosition(score.x, score.y - 30);
    m_pBestLabel->setScale(0.6f);

    m_pGrenadeIcon = AddSprite("hud_grenades.psd", this, kHudZ);
    m_pGrenadeIcon->setPosition(Width(m_pGrenadeIcon), H() - 1.5f * Height(m_pGrenadeIcon));
    m_pGrenadeCountLabel = AddLabel("x0", kWhite, this, kHudZ);
    m_pGrenadeCountLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_pGrenadeCountLabel->setPosition(m_pGrenadeIcon->getPositionX() + 0.6f * Width(m_pGrenadeIcon),
                                      m_pGrenadeIcon->getPositionY());
    m_pGrenadeCountLabel->setScale(1.1f);

    m_pMessageLabel = AddLabel("MESSAGE", kCyan, this, kHudZ);
    m_pMessageLabel->setPosition(W() / 2, H() / 2);
}

TextButton* PlayLayer::AddMenuButton(const char* text, float y) {
    TextButton* button = TextButton::create();
    button->retain();
    button->Setup(m_pUILayer, kOverlayZ, 0, W() / 2, y, W(), 81);
    button->SetupRandomPosition(0.1f, 0.2f, 1, 1);
    button->SetupRandomRotation(0.1f, 0.2f, 0, 1);
    button->SetColor(kCyan);
    button->SetScale(1.3f);
    button->SetVisible(false);
    button->SetText(text);
    return button;
}

void PlayLayer::BuildPauseMenu() {
    const float b = MenuBaseY();
    // Created here, added to the UI layer after the overlay.
    m_pPausedLabel = engine::LabelBMFont::create("PAUSED", kFont);
    m_pPausedLabel->setColor(kYellow);
    m_pPausedLabel->setPosition(W() / 2, b + 180);
    m_pPausedLabel->setScale(1.7f);
    m_pPausedLabel->setVisible(false);

    m_pResumeButton = AddMenuButton("RESUME", b);
    m_pRestartButton = AddMenuButton("RESTART", b - 90);
    m_pQuitButton = AddMenuButton("QUIT", b - 180);

    m_pDimOverlay = engine::Sprite::create("empty_texture.png");
    m_pDimOverlay->setColor(kDimRed);
    m_pDimOverlay->setAnchorPoint(engine::Vec2(0, 0));
    m_pDimOverlay->setPosition(0, 0);
    m_pDimOverlay->setTextureRect(engine::Rect(0, 0, W(), H()));
    m_pDimOverlay->setOpacity(127);
    m_pDimOverlay->setVisible(false);
    m_pUILayer->addChild(m_pDimOverlay, kDimZ);
    m_pUILayer->addChild(m_pPausedLabel, kOverlayZ);
}

void PlayLayer::BuildTutorial() {
    engine::Sprite* shell3 = m_pBulletIcons[2];
    m_pTutorialAmmo = AddSprite("hud_tutorial_ammo.psd", m_pUILayer, kOverlayZ);
    m_pTutorialAmmo->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_pTutorialAmmo->setPosition(
        std::trunc(shell3->getPositionX()) + Width(shell3) / 2,
        std::trunc(shell3->getPositionY() + Height(shell3) / 2 - Height(m_pTutorialAmmo) / 2));

    m_pTutorialScore = AddSprite("hud_tutorial_score.psd", m_pUILayer, kOverlayZ);
    m_pTutorialScore->setPosition(
        std::trunc(m_pScoreIcon->getPositionX()),
        std::trunc(m_pScoreIcon->getPositionY() - (Height(m_pScoreIcon) / 2 + Height(m_pTutorialScore) / 2)));

    engine::Sprite* life3 = m_pLifeIcons[2];
    m_pTutorialLives = AddSprite("hud_tutorial_lives.psd", m_pUILayer, kOverlayZ);
    m_pTutorialLives->setPosition(
        std::trunc(life3->getPositionX()) + Width(life3) / 2,
        std::trunc(life3->getPositionY() - (Height(life3) / 2 + Height(m_pTutorialLives) / 2)));

    m_pTutorialShootTap = AddSprite("hud_tutorial_shoot_tap.psd", m_pUILayer, kOverlayZ);
    m_pTutorialShootTap->setPosition(std::trunc(W()) * 0.5f, std::trunc(H()) * 0.5f);

    m_pTutorialReloadTap = AddSprite("hud_tutorial_reload_tap.psd", m_pUILayer, kOverlayZ);
    m_pTutorialReloadTap->setAnchorPoint(engine::Vec2(0, 0.5f));
    const engine::Vec2 player = m_pPlayer ? m_pPlayer->GetPosition() : engine::Vec2();
    const float playerHalfWidth = m_pPlayer ? m_pPlayer->GetHalfSizeX() : 0;
    m_pTutorialReloadTap->setPosition(std::trunc(player.x) + 0.5f * playerHalfWidth, std::trunc(player.y));

    m_pTutorialGrenade = AddSprite("hud_tutorial_grenade.psd", m_pUILayer, kOverlayZ);
    m_pTutorialGrenade->setAnchorPoint(engine::Vec2(0, 1));
    m_pTutorialGrenade->setPosition(std::trunc(m_pGrenadeIcon->getPositionX()) - Width(m_pGrenadeIcon),
                                    std::trunc(m_pGrenadeIcon->getPositionY()));
    SetTutorialVisible(false);
}

void PlayLayer::BuildStatistics() {
    for (int k = 0; k < kStatRows; ++k) {
        m_pStatValueLabels[k] = AddLabel("0", kYellow, m_pUILayer, kOverlayZ);
        m_pStatValueLabels[k]->setAnchorPoint(engine::Vec2(0, 0.5f));
        m_pStatValueLabels[k]->setPosition(0.6f * W(), 0.8f * H() - 55 * float(k));
        m_pStatValueLabels[k]->setScale(0.85f);
    }
    for (int k = 0; k < kStatRows; ++k) {
        m_pStatNameLabels[k] = AddLabel(kStatNames[k], kYellow, m_pUILayer, kOverlayZ);
        m_pStatNameLabels[k]->setAnchorPoint(engine::Vec2(1, 0.5f));
        m_pStatNameLabels[k]->setPosition(m_pStatValueLabels[k]->getPosition());
        m_pStatNameLabels[k]->setScale(0.85f);
    }
}

float PlayLayer::GetHUDDeltaY() {
    if (!AppConfig::Instance()->getEnableAds() || !AdManager::Instance()->IsAdDisplayed()) return 0;
    GameManager* manager = GameManager::Instance();
    return float(AdManager::Instance()->GetAdsHeight()) / manager->GetSizeScaleFactor() *
           manager->GetDeviceUnitScaleFactor();
}

// The top rows move down by the banner ad's height.
void PlayLayer::FollowBannerAd() {
    const float delta = GetHUDDeltaY();
    m_pPauseButton->setPositionY(H() - (1.75f * Height(m_pPauseButton) + delta));
    for (int i = 0; i < kMaxShellIcons; ++i) {
        m_pBulletIcons[i]->setPositionY(H() - (0.5f * Height(m_pBulletIcons[i]) + delta));
        m_pBulletSlotIcons[i]->setPositionY(H() - (0.5f * Height(m_pBulletSlotIcons[i]) + delta));
    }
    for (int i = 0; i < kMaxLifeIcons; ++i) {
        m_pLifeIcons[i]->setPositionY(H() - (0.5f * Height(m_pLifeIcons[i]) + delta));
        m_pLifeSlotIcons[i]->setPositionY(H() - (0.5f * Height(m_pLifeSlotIcons[i]) + delta));
    }
    m_pScoreIcon->setPositionY(H() - (0.5f * Height(m_pScoreIcon) + delta));
    m_pScoreLabel->setPositionY(m_pScoreIcon->getPositionY() + 10);
    m_pBestLabel->setPositionY(m_pScoreIcon->getPositionY() - 30);
    m_pGrenadeIcon->setPositionY(H() - (1.5f * Height(m_pGrenadeIcon) + delta));
    m_pGrenadeCountLabel->setPositionY(m_pGrenadeIcon->getPositionY());
}

void PlayLayer::RefreshHud() {
    if (AppConfig::Instance()->getEnableAds()) FollowBannerAd();
    char text[32];
    std::snprintf(text, sizeof text, "%i", m_score);
    m_pScoreLabel->setString(text);
    const int best = GameManager::Instance()->getBestScore();
    std::snprintf(text, sizeof text, "BEST:%i", best < m_score ? m_score : best);
    m_pBestLabel->setString(text);
    for (int i = 0; i < kMaxShellIcons; ++i) {
        const bool loaded = i < m_pPlayer->shells;
        m_pBulletIcons[i]->setVisible(loaded);
        m_pBulletSlotIcons[i]->setVisible(!loaded && i < m_pPlayer->shellCapacity);
    }
    for (int i = 0; i < kMaxLifeIcons; ++i) {
        const bool alive = i < m_pPlayer->lives;
        m_pLifeIcons[i]->setVisible(alive);
        m_pLifeSlotIcons[i]->setVisible(!alive && i < m_pPlayer->maxLives);
    }
    std::snprintf(text, sizeof text, "x%i", m_pPlayer->grenades);
    m_pGrenadeCountLabel->setString(text);
}

void PlayLayer::ShowMenu(int menu) {
    HideMenu();
    m_menu = menu;
    m_pDimOverlay->setVisible(true);
    if (menu != MENU_PAUSE) return;
    m_pPausedLabel->setVisible(true);
    for (TextButton* button : {m_pResumeButton, m_pRestartButton, m_pQuitButton})
        button->SetVisible(true);
    m_pPausedLabel->setOpacity(255);
    m_pausedLabelFadeDir = -1;
}

void PlayLayer::HideMenu() {
    m_pDimOverlay->setVisible(false);
    if (m_menu == MENU_PAUSE) {
        m_pPausedLabel->setVisible(false);
        for (TextButton* button : {m_pResumeButton, m_pRestartButton, m_pQuitButton})
            button->SetVisible(false);
    }
    m_menu = MENU_NONE;
}

void PlayLayer::ShowGameOverStats(bool show) {
    for (int k = 0; k < kStatRows; ++k) {
        m_pStatValueLabels[k]->setVisible(show);
        m_pStatNameLabels[k]->setVisible(show);
    }
}

void PlayLayer::FillGameOverStats() {
    const int values[kStatRows] = {m_score,        m_wave - 1,      m_kills,         m_headshotKills,
                                   m_legshotKills, m_bodyshotKills, m_throwingKills, m_fallingKills,
                                   m_bombieKills,  m_criticalKills};
    char text[32];
    for (int k = 0; k < kStatRows; ++k) {
        std::snprintf(text, sizeof text, "  %i", values[k]);
        m_pStatValueLabels[k]->setString(text);
    }
}

void PlayLayer::SetTutorialVisible(bool visible) {
    for (engine::Sprite* picture : {m_pTutorialAmmo, m_pTutorialScore, m_pTutorialLives, m_pTutorialShootTap,
                                    m_pTutorialReloadTap, m_pTutorialGrenade})
        picture->setVisible(visible);
}

void PlayLayer::ShowTutorial() {
    m_showingTutorial = true;
    m_tutorialDelay = 3;
    PauseGame(true);
    m_pDimOverlay->setVisible(true);
    SetTutorialVisible(true);
}

void PlayLayer::ShowGrenadeTutorial() {
    m_showingGrenadeTutorial = true;
    m_tutorialDelay = 3;
    PauseGame(true);
    m_pDimOverlay->setVisible(true);
    m_pTutorialGrenade->setVisible(true);
}

// Either tutorial marks both as done.
void PlayLayer::DismissTutorial() {
    m_showingTutorial = m_showingGrenadeTutorial = false;
    GameManager* manager = GameManager::Instance();
    manager->setTutorialDone(true);
    manager->setTutorialGrenadeDone(true);
    m_pDimOverlay->setVisible(false);
    SetTutorialVisible(false);
    PauseGame(false);
    manager->PlaySound("ui_btn_tap");
    if (AppConfig::Instance()->getEnableAds()) AdManager::Instance()->ShowAds();
}
