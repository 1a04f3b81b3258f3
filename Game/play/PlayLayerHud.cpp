// The HUD, the pause menu, the tutorial pictures and the game-over statistics: built once, refreshed every
// frame, shown and hidden with the menus.
#include "Common/AppConfig.h"
#include "Common/FocusHighlight.h"
#include "Common/GameManagerBase.h"
#include "Common/PictureSprite.h"
#include "Common/TextButton.h"
#include "Common/platform/AdManager.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "engine/scene/BackdropSprite.h"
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
// Score labels sit one step above the score icon they overlap. Within uiLayer the dimmer at 89
// goes under the titles, buttons and tutorial pictures at 90, so these stay bright while the rest
// darkens.
constexpr int kHudZ = 87, kScoreZ = 88, kDimZ = 89, kOverlayZ = 90;

constexpr int kMaxShellIcons = PlayHud::kMaxShellIcons;
constexpr int kMaxLifeIcons = PlayHud::kMaxLifeIcons;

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

// Positions are set by PlaceScreenWidgets once everything is built.
void PlayLayer::BuildHud() {
    // The stage picture, mirrored out to a wider screen; below the field a taller one shows more of the
    // ground's nearest row (a mirror would bring the houses and the barn in upside down).
    engine::BackdropSprite* backdrop = engine::BackdropSprite::create();
    backdrop->setFill(engine::BackdropSprite::Fill::Mirror, engine::BackdropSprite::Fill::Stretch);
    m_hud.background = backdrop;
    // The integer division keeps y whole: a height of 769.5 is cut to 769 and gives 384.
    m_hud.background->setPosition(0, float(int(std::trunc(H())) / 2));
    m_hud.background->setTag(0); // no stage picture yet
    addChild(m_hud.background, 0);

    m_hud.pauseButton = AddSprite("hud_pause.psd", this, kHudZ);
    for (int i = 0; i < kMaxShellIcons; ++i) {
        // A full icon and its dim slot icon form a pair on the same spot; RefreshHud shows one of
        // the two, or neither beyond the player's capacity.
        m_hud.bulletIcons[i] = AddSprite("hud_bullets.psd", this, kHudZ);
        m_hud.bulletSlotIcons[i] = AddSprite("hud_bullets_d.psd", this, kHudZ);
        m_hud.bulletSlotIcons[i]->setOpacity(kSlotOpacity);
    }
    for (int i = 0; i < kMaxLifeIcons; ++i) {
        m_hud.lifeIcons[i] = AddSprite("hud_lives.psd", this, kHudZ);
        m_hud.lifeSlotIcons[i] = AddSprite("hud_lives_d.psd", this, kHudZ);
        m_hud.lifeSlotIcons[i]->setOpacity(kSlotOpacity);
    }
    m_hud.scoreIcon = AddSprite("hud_score.psd", this, kHudZ);
    m_hud.scoreLabel = AddLabel("0", kYellow, this, kScoreZ);
    m_hud.bestLabel = AddLabel("BEST:0", kCyan, this, kScoreZ);
    m_hud.bestLabel->setScale(0.6f);

    m_hud.grenadeIcon = AddSprite("hud_grenades.psd", this, kHudZ);
    m_hud.grenadeCountLabel = AddLabel("x0", kWhite, this, kHudZ);
    // Anchored at the left edge, so going from "x9" to "x10" lengthens the text away from the
    // grenade icon instead of over it.
    m_hud.grenadeCountLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_hud.grenadeCountLabel->setScale(1.1f);

    m_hud.messageLabel = AddLabel("MESSAGE", kCyan, this, kHudZ);
}

// Needs uiLayer to exist. The button starts hidden until ShowMenu, and the y given here is a
// starting value, since PlaceCentredWidgets sets the position again from the visible screen.
TextButton* PlayLayer::AddMenuButton(const char* text, float y) {
    TextButton* button = TextButton::create();
    // A reference of the layer's own: the plain pointer kept in m_hud stays valid whoever else
    // lets go of the button.
    button->retain();
    button->Setup(m_hud.uiLayer, kOverlayZ, 0, W() / 2, y, W(), 81);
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
    m_hud.pausedLabel = engine::LabelBMFont::create("PAUSED", kFont);
    m_hud.pausedLabel->setColor(kYellow);
    m_hud.pausedLabel->setScale(1.7f);
    m_hud.pausedLabel->setVisible(false);

    // The rows are 90 units apart: on a 768-unit screen RESUME is at 339, RESTART at 249 and QUIT
    // at 159. PlaceCentredWidgets repeats these offsets, so change them in both places.
    m_hud.resumeButton = AddMenuButton("RESUME", b);
    m_hud.restartButton = AddMenuButton("RESTART", b - 90);
    m_hud.quitButton = AddMenuButton("QUIT", b - 180);

    // Dims the whole screen, however wide.
    m_hud.dimOverlay = CreateFileBackdrop("empty_texture.png");
    m_hud.dimOverlay->setColor(kDimRed);
    m_hud.dimOverlay->setAnchorPoint(engine::Vec2(0, 0));
    m_hud.dimOverlay->setPosition(0, 0);
    m_hud.dimOverlay->setTextureRect(engine::Rect(0, 0, W(), H()));
    m_hud.dimOverlay->setOpacity(127);
    m_hud.dimOverlay->setVisible(false);
    m_hud.uiLayer->addChild(m_hud.dimOverlay, kDimZ);
    m_hud.uiLayer->addChild(m_hud.pausedLabel, kOverlayZ);
    m_hud.pauseHighlight = FocusHighlight::create();
    // One step above the buttons, so that the mark is drawn over the one it frames.
    m_hud.uiLayer->addChild(m_hud.pauseHighlight, kOverlayZ + 1);
}

// The pointers at the HUD follow their icons (PlaceTutorialPointers); the one at the shotgunner stays.
void PlayLayer::BuildTutorial() {
    m_hud.tutorialAmmo = AddSprite("hud_tutorial_ammo.psd", m_hud.uiLayer, kOverlayZ);
    m_hud.tutorialAmmo->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_hud.tutorialScore = AddSprite("hud_tutorial_score.psd", m_hud.uiLayer, kOverlayZ);
    m_hud.tutorialLives = AddSprite("hud_tutorial_lives.psd", m_hud.uiLayer, kOverlayZ);
    m_hud.tutorialShootTap = AddSprite("hud_tutorial_shoot_tap.psd", m_hud.uiLayer, kOverlayZ);

    // The picture is chosen once, at build time, by whether the game is played by touch.
    const char* reload =
        GameManager::IsTouchScreen() ? "hud_tutorial_reload_touch.psd" : "hud_tutorial_reload_tap.psd";
    m_hud.tutorialReloadTap = AddSprite(reload, m_hud.uiLayer, kOverlayZ);
    m_hud.tutorialReloadTap->setAnchorPoint(engine::Vec2(0, 0.5f));
    // Without a player the picture falls back to the origin, and none of the Place methods moves
    // it later, so the player has to be created first. A player at (200.7, 310.2) with half width
    // 40 puts the picture's left edge at 200 + 20 = 220 and its middle at 310.
    const engine::Vec2 player = m_pPlayer ? m_pPlayer->GetPosition() : engine::Vec2();
    const float playerHalfWidth = m_pPlayer ? m_pPlayer->GetHalfSizeX() : 0;
    m_hud.tutorialReloadTap->setPosition(std::trunc(player.x) + 0.5f * playerHalfWidth, std::trunc(player.y));

    m_hud.tutorialGrenade = AddSprite("hud_tutorial_grenade.psd", m_hud.uiLayer, kOverlayZ);
    // Anchored at the top-left corner, so the picture hangs down and to the right from the point
    // PlaceTutorialPointers gives it.
    m_hud.tutorialGrenade->setAnchorPoint(engine::Vec2(0, 1));
    // Has to follow the creation of the six pictures, as it goes through their pointers.
    SetTutorialVisible(false);
}

// Row k belongs to the k-th counter field that has a statName; FillGameOverStats walks the fields
// the same way, which keeps names and values paired. The number of named fields must equal
// kStatRows: more would run past the rows, fewer would leave name labels unset that
// PlaceCentredWidgets and ShowGameOverStats use.
void PlayLayer::BuildStatistics() {
    for (int k = 0; k < kStatRows; ++k) {
        m_hud.statValueLabels[k] = AddLabel("0", kYellow, m_hud.uiLayer, kOverlayZ);
        m_hud.statValueLabels[k]->setAnchorPoint(engine::Vec2(0, 0.5f));
        m_hud.statValueLabels[k]->setScale(0.85f);
    }
    int k = 0;
    for (const CounterField& f : GameCounterFields()) {
        if (!f.statName) continue;
        m_hud.statNameLabels[k] = AddLabel(f.statName, kYellow, m_hud.uiLayer, kOverlayZ);
        // Names end and values begin at the same point, as PlaceCentredWidgets gives both labels
        // of a row one position. The gap between them comes from the two spaces in front of the
        // number in FillGameOverStats.
        m_hud.statNameLabels[k]->setAnchorPoint(engine::Vec2(1, 0.5f));
        m_hud.statNameLabels[k]->setScale(0.85f);
        ++k;
    }
}

// Converts the banner's height to layout units: a height of 100 with a size scale of 2 and a
// device unit scale of 1 gives 50. The ad manager is not asked when ads are disabled, and without
// a displayed banner the rows stay at the top.
float PlayLayer::GetHUDDeltaY() {
    if (!AppConfig::Instance()->getEnableAds() || !AdManager::Instance()->IsAdDisplayed()) return 0;
    GameManager* manager = GameManager::Instance();
    return float(AdManager::Instance()->GetAdsHeight()) / manager->GetSizeScaleFactor() *
           manager->GetDeviceUnitScaleFactor();
}

// The top rows move down by the banner ad's height.
void PlayLayer::FollowBannerAd() {
    // The rows are computed afresh from the visible rectangle, so repeated calls do not add up and
    // the rows return to the top when the banner goes.
    PlaceHudRows(VisibleRect());
}

void PlayLayer::OnScreenEdgesChanged(const engine::Rect& visible) {
    PlaceScreenWidgets(visible);
}

// The order matters: the tutorial pointers read the icon positions that PlaceHudRows has just set.
// The HUD, the pause menu, the tutorial and the statistics must be built before the first call.
void PlayLayer::PlaceScreenWidgets(const engine::Rect& visible) {
    PlaceHudRows(visible);
    PlaceCentredWidgets(visible);
    PlaceTutorialPointers();
}

// The design layout with W, H and 0 read as the screen's right, top and left edges: shells and grenades
// in the top-left corner, lives and pause in the top-right one, the score at the top in the middle.
void PlayLayer::PlaceHudRows(const engine::Rect& visible) {
    const float left = visible.getMinX(), right = visible.getMaxX();
    // Here middle is an offset, not a coordinate: 0 when the visible area is centred on the design
    // screen. With a width of 1024 and a view from -100 to 1024 the centre is 462, so middle is
    // -50.
    const float top = visible.getMaxY() - GetHUDDeltaY(), middle = visible.getMidX() - W() / 2;
    m_hud.pauseButton->setPosition(right - 0.75f * Width(m_hud.pauseButton),
                                   top - 1.75f * Height(m_hud.pauseButton));
    for (int i = 0; i < kMaxShellIcons; ++i) {
        const float w = Width(m_hud.bulletIcons[i]);
        // Icons overlap, being 0.6 of a width apart: at width 40 the first three are centred 28,
        // 52 and 76 units from the left edge.
        m_hud.bulletIcons[i]->setPosition(left + 0.7f * w + 0.6f * w * float(i),
                                          top - 0.5f * Height(m_hud.bulletIcons[i]));
        m_hud.bulletSlotIcons[i]->setPosition(m_hud.bulletIcons[i]->getPosition());
    }
    for (int i = 0; i < kMaxLifeIcons; ++i) {
        // Counted from the right edge inwards, so icon 0 is the outermost and a lost life empties
        // the innermost full icon first.
        m_hud.lifeIcons[i]->setPosition(right - float(i + 1) * Width(m_hud.lifeIcons[i]),
                                        top - 0.5f * Height(m_hud.lifeIcons[i]));
        m_hud.lifeSlotIcons[i]->setPosition(m_hud.lifeIcons[i]->getPosition());
    }
    m_hud.scoreIcon->setPosition(middle + GameManager::Instance()->GetUserInterfaceStartX() + 540,
                                 top - 0.5f * Height(m_hud.scoreIcon));
    const engine::Vec2 score = m_hud.scoreIcon->getPosition();
    m_hud.scoreLabel->setPosition(score.x, score.y + 10);
    m_hud.bestLabel->setPosition(score.x, score.y - 30);
    m_hud.grenadeIcon->setPosition(left + Width(m_hud.grenadeIcon), top - 1.5f * Height(m_hud.grenadeIcon));
    m_hud.grenadeCountLabel->setPosition(m_hud.grenadeIcon->getPositionX() + 0.6f * Width(m_hud.grenadeIcon),
                                         m_hud.grenadeIcon->getPositionY());
}

// The banner, the pause menu, the statistics and the tap pointer: in the middle of what the screen shows.
void PlayLayer::PlaceCentredWidgets(const engine::Rect& visible) {
    // How far the visible centre lies from the design centre; added to the design positions, it
    // moves the whole group without changing its spacing.
    const engine::Vec2 shift(visible.getMidX() - W() / 2, visible.getMidY() - H() / 2);
    const float x = W() / 2 + shift.x, b = MenuBaseY() + shift.y;
    m_hud.messageLabel->setPosition(x, H() / 2 + shift.y);
    m_hud.pausedLabel->setPosition(x, b + 180);
    m_hud.resumeButton->SetPosition(engine::Vec2(x, b));
    m_hud.restartButton->SetPosition(engine::Vec2(x, b - 90));
    m_hud.quitButton->SetPosition(engine::Vec2(x, b - 180));
    for (int k = 0; k < kStatRows; ++k) {
        // Rows go down in steps of 55: on a 768-unit screen the first is at 614.4 and the second
        // at 559.4, before the shift.
        const engine::Vec2 row(0.6f * W() + shift.x, 0.8f * H() - 55 * float(k) + shift.y);
        m_hud.statValueLabels[k]->setPosition(row);
        m_hud.statNameLabels[k]->setPosition(row);
    }
    m_hud.tutorialShootTap->setPosition(std::trunc(W()) * 0.5f + shift.x, std::trunc(H()) * 0.5f + shift.y);
}

// Works from the third shell and the third life, so both icon arrays need at least three entries.
// Positions are cut to whole units before the horizontal half widths are added.
void PlayLayer::PlaceTutorialPointers() {
    engine::Sprite* shell3 = m_hud.bulletIcons[2];
    // Puts the picture at the third shell's right edge with their tops level: a shell at y 700, 60
    // high, and a picture 200 high give 700 + 30 - 100 = 630, and both tops are at 730.
    m_hud.tutorialAmmo->setPosition(
        std::trunc(shell3->getPositionX()) + Width(shell3) / 2,
        std::trunc(shell3->getPositionY() + Height(shell3) / 2 - Height(m_hud.tutorialAmmo) / 2));
    // Half of each height apart, so the picture's top edge touches the icon's bottom edge; the
    // lives picture below is hung the same way.
    m_hud.tutorialScore->setPosition(
        std::trunc(m_hud.scoreIcon->getPositionX()),
        std::trunc(m_hud.scoreIcon->getPositionY() -
                   (Height(m_hud.scoreIcon) / 2 + Height(m_hud.tutorialScore) / 2)));
    engine::Sprite* life3 = m_hud.lifeIcons[2];
    m_hud.tutorialLives->setPosition(
        std::trunc(life3->getPositionX()) + Width(life3) / 2,
        std::trunc(life3->getPositionY() - (Height(life3) / 2 + Height(m_hud.tutorialLives) / 2)));
    m_hud.tutorialGrenade->setPosition(std::trunc(m_hud.grenadeIcon->getPositionX()) -
                                           Width(m_hud.grenadeIcon),
                                       std::trunc(m_hud.grenadeIcon->getPositionY()));
}

// Needs a player, which it reads without a check. Visibility is recomputed from the counts, so
// shells, lives and capacities may change in between without telling the HUD.
void PlayLayer::RefreshHud() {
    // The banner can come and go during play, so the rows are placed again at each refresh while
    // ads are enabled.
    if (AppConfig::Instance()->getEnableAds()) FollowBannerAd();
    char text[32];
    std::snprintf(text, sizeof text, "%i", m_counters.score);
    m_hud.scoreLabel->setString(text);
    const int best = GameManager::Instance()->getBestScore();
    // A running score above the stored best is shown as the best at once: best 500 and score 620
    // read "BEST:620". The stored value is not changed here.
    std::snprintf(text, sizeof text, "BEST:%i", best < m_counters.score ? m_counters.score : best);
    m_hud.bestLabel->setString(text);
    for (int i = 0; i < kMaxShellIcons; ++i) {
        const bool loaded = i < m_pPlayer->shells;
        m_hud.bulletIcons[i]->setVisible(loaded);
        // With 2 shells and a capacity of 5, icons 0 and 1 are full, 2 to 4 show empty slots and
        // later ones are hidden. Capacity beyond kMaxShellIcons is not drawn.
        m_hud.bulletSlotIcons[i]->setVisible(!loaded && i < m_pPlayer->shellCapacity);
    }
    for (int i = 0; i < kMaxLifeIcons; ++i) {
        const bool alive = i < m_pPlayer->lives;
        m_hud.lifeIcons[i]->setVisible(alive);
        m_hud.lifeSlotIcons[i]->setVisible(!alive && i < m_pPlayer->maxLives);
    }
    std::snprintf(text, sizeof text, "x%i", m_pPlayer->grenades);
    m_hud.grenadeCountLabel->setString(text);
}

void PlayLayer::ShowMenu(EMenu menu) {
    // Has to come before the new menu is stored, because HideMenu decides by the old value what to
    // hide.
    HideMenu();
    m_session.menu = menu;
    m_hud.dimOverlay->setVisible(true);
    // Other menus get the dimmer and nothing else from here.
    if (menu != MENU_PAUSE) return;
    m_hud.pausedLabel->setVisible(true);
    for (TextButton* button : {m_hud.resumeButton, m_hud.restartButton, m_hud.quitButton})
        button->SetVisible(true);
    m_hud.pausedLabel->setOpacity(255);
    // The title starts fully opaque with the fade heading down, wherever an earlier showing left
    // it.
    m_hud.pausedLabelFadeDir = -1;
    m_pauseFocus.SetIndex(0); // RESUME
    // Needs m_session.menu set already: the highlight is shown only if InPauseMenu holds, and that
    // checks the menu.
    RefreshPauseFocus();
}

// Can be called with no menu open, as ShowMenu does. The menu is reset after the test on it,
// otherwise the pause widgets would stay on screen.
void PlayLayer::HideMenu() {
    m_hud.dimOverlay->setVisible(false);
    if (m_session.menu == MENU_PAUSE) {
        m_hud.pausedLabel->setVisible(false);
        for (TextButton* button : {m_hud.resumeButton, m_hud.restartButton, m_hud.quitButton})
            button->SetVisible(false);
    }
    m_session.menu = MENU_NONE;
    // Keeps the highlight's present box and just switches it off; RefreshPauseFocus gives it a new
    // one when the menu opens again.
    m_hud.pauseHighlight->Mark(m_hud.pauseHighlight->GetBox(), false);
}

void PlayLayer::ShowGameOverStats(bool show) {
    for (int k = 0; k < kStatRows; ++k) {
        m_hud.statValueLabels[k]->setVisible(show);
        m_hud.statNameLabels[k]->setVisible(show);
    }
}

void PlayLayer::FillGameOverStats() {
    char text[32];
    int k = 0;
    for (const CounterField& f : GameCounterFields()) {
        if (!f.statName) continue;
        // The counter is reached through the field's member pointer, then the field's shift is
        // added: a counter of 4 with a shift of 1 is shown as 5.
        std::snprintf(text, sizeof text, "  %i", m_counters.*f.value + f.statShift);
        m_hud.statValueLabels[k++]->setString(text);
    }
}

// Covers the grenade picture too, so ShowTutorial brings up all six, and DismissTutorial can clear
// either tutorial with one call.
void PlayLayer::SetTutorialVisible(bool visible) {
    for (engine::Sprite* picture : {m_hud.tutorialAmmo, m_hud.tutorialScore, m_hud.tutorialLives,
                                    m_hud.tutorialShootTap, m_hud.tutorialReloadTap, m_hud.tutorialGrenade})
        picture->setVisible(visible);
}

void PlayLayer::ShowTutorial() {
    // While this flag is set InPauseMenu is false and InTutorial can be true, which sends the
    // Enter key and the gamepad's A and Start to ContinueFromTutorial.
    m_session.showingTutorial = true;
    m_session.tutorialDelay = 3;
    PauseGame(true);
    m_hud.dimOverlay->setVisible(true);
    SetTutorialVisible(true);
}

void PlayLayer::ShowGrenadeTutorial() {
    m_session.showingGrenadeTutorial = true;
    m_session.tutorialDelay = 3;
    PauseGame(true);
    m_hud.dimOverlay->setVisible(true);
    // Shows this one picture over the dimmer; the other five keep the state they had.
    m_hud.tutorialGrenade->setVisible(true);
}

// Either tutorial marks both as done.
void PlayLayer::DismissTutorial() {
    m_session.showingTutorial = m_session.showingGrenadeTutorial = false;
    GameManager* manager = GameManager::Instance();
    manager->setTutorialDone(true);
    manager->setTutorialGrenadeDone(true);
    m_hud.dimOverlay->setVisible(false);
    SetTutorialVisible(false);
    PauseGame(false);
    manager->PlaySound("ui_btn_tap");
    if (AppConfig::Instance()->getEnableAds()) AdManager::Instance()->ShowAds();
}
