// The stage select: one picture of the three stages, unlock labels over the locked ones, and the shaking
// button of the music panel.
#include "Game/menus/SelectStageMenuLayer.h"

#include "Common/FocusHighlight.h"
#include "Common/Geometry.h"
#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/PictureSprite.h"
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "Game/app/StartNewGame.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/input/Touch.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/BackdropSprite.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Shows the three stages, starts the one chosen and opens the list of musics over them. init()
// builds the widgets once; OnShow() resets what belongs to a single visit and brings the picture
// and labels in line with the unlocked stages, after which update() runs until OnHide(). Touches
// and keys meet in PressStage() and PressBack(). musicsShown splits the input: while it is set, a
// touch turns the page and back closes the list instead of leaving. Stage numbers run from 1, but
// the tables are indexed from 0.
constexpr const char* kFont = "font.fnt";
constexpr engine::Color3B kGreen{0, 255, 26};
// The bracket lies below the overlay here, so an open music list covers it along with the stages.
constexpr int kBackgroundZ = 89, kMenuZ = 90, kFocusZ = 92, kOverlayZ = 93;
constexpr float kShakeInterval = 0.075f;
constexpr int kStageKills[2] = {250, 500}; // throwing kills that open stages 2 and 3

// A touch area in design units, x from the start of the user interface band.
struct Area {
    // Left edge, width, bottom edge, height: each extent follows its own start, which is not the
    // order of engine::Rect.
    float a, w, b, h;
};
constexpr Area kBackArea{80, 140, 15, 90};
// The areas do not overlap, so the order in which they are tried does not matter. Stage 1 spans 25
// to 500 across and 315 to 670 up.
constexpr Area kStageAreas[3] = {{25, 475, 315, 355}, {530, 460, 400, 340}, {555, 450, 20, 345}};

float UiStartX() {
    return GameManager::Instance()->GetUserInterfaceStartX();
}

// The point is compared in scaled units, so the design numbers are multiplied up first. With the
// band at 50 and a factor of 2, the back area takes x from 260 to 540 and y from 30 to 210. The
// edges themselves do not count.
bool Inside(const Area& area, engine::Vec2 p) {
    const float k = GameManager::Instance()->GetSizeScaleFactor();
    const float a = UiStartX() + area.a;
    return a * k < p.x && p.x < (a + area.w) * k && area.b * k < p.y && p.y < (area.b + area.h) * k;
}

float Sign() {
    // The remainder runs from 0 to 99 and 49 of those values give plus, so the two signs are all
    // but even.
    return lrand48() % 100 <= 48 ? 1.0f : -1.0f;
}

} // namespace

SelectStageMenuLayer* SelectStageMenuLayer::create() {
    return engine::createAutoreleased<SelectStageMenuLayer>();
}

// Leaves the stage picture unset and the labels with their starting texts. OnShow() fills in both,
// so it has to run before the layer is seen.
bool SelectStageMenuLayer::init() {
    if (!MenuLayer::init()) return false;
    BuildMusicsButton();
    BuildStageLabels();
    BuildUnlockedSets();
    BuildLockedSets();
    BuildBackground();
    BuildOverlay();
    focusHighlight = FocusHighlight::create();
    focusHighlight->SetBounds(engine::Rect(0, 0, DesignWidth(), DesignHeight()));
    addChild(focusHighlight, kFocusZ);
    setTouchEnabled(true);
    return true;
}

void SelectStageMenuLayer::BuildMusicsButton() {
    const char* frame = "ui_selectstage_unlockablemusics.psd";
    musicsItem = MenuItem::create(CreateFrameSprite(frame), CreateFrameSprite(frame),
                                  [this](engine::Ref* sender) { MenuCallback(sender); });
    // MenuCallback() recognises the button by this tag and ignores a sender without it.
    musicsItem->setTag(kMusicsItemTag);
    // Half the width places the left edge on the start of the band. This resting place is the base
    // for every shake, and the key code draws the bracket round it, so the bracket does not jump
    // along.
    musicsItemHome = engine::Vec2(UiStartX() + musicsItem->getContentSize().width / 2, 230);
    musicsItem->setPosition(musicsItemHome);
    engine::Menu* menu = engine::Menu::createWithItems({musicsItem});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
}

void SelectStageMenuLayer::BuildStageLabels() {
    // These repeat the numbers in kStageKills, which the countdown is worked out from; change both
    // together.
    const char* conditions[2] = {"KILL 250 THROWING", "KILL 500 THROWING"};
    // Index 0 is stage 2 and index 1 is stage 3, as stage 1 needs no label. 760 is the middle of
    // stage 2's touch area, 530 + 460 / 2.
    const float x[2] = {UiStartX() + 760, UiStartX() + 785};
    const float top[2] = {548, 193};
    for (int s = 0; s < 2; ++s) {
        const char* texts[kStageLabelLines] = {conditions[s], "ZOMBIES TO UNLOCK", "TO GO!"};
        for (int line = 0; line < kStageLabelLines; ++line) {
            engine::LabelBMFont* label = engine::LabelBMFont::create(texts[line], kFont);
            // Lines go down in steps of 40: stage 2's stand at 548, 508 and 468.
            label->setPosition(x[s], top[s] - 40.0f * float(line));
            label->setScale(0.6f);
            if (line == kStageLabelLines - 1) label->setColor(kGreen);
            addChild(label, kMenuZ);
            stageLabels[s][line] = label;
        }
    }
}

void SelectStageMenuLayer::BuildBackground() {
    // Mirrored sideways, stretched up and down (the title and the frames stay the right way up).
    engine::BackdropSprite* backdrop = engine::BackdropSprite::create();
    backdrop->setFill(engine::BackdropSprite::Fill::Mirror, engine::BackdropSprite::Fill::Stretch);
    stageBackground = backdrop;
    stageBackground->setPosition(float(int(std::trunc(DesignWidth())) / 2),
                                 float(int(std::trunc(DesignHeight())) / 2));
    // The tag remembers which picture is loaded. 0 matches none of the values 1 to 3, so the first
    // RefreshBackground() does not skip the loading.
    stageBackground->setTag(0); // no picture yet
    addChild(stageBackground, kBackgroundZ);
}

void SelectStageMenuLayer::BuildOverlay() {
    overlay = CreateFileBackdrop("empty_texture.png");
    overlay->setColor(engine::Color3B{0, 0, 0});
    overlay->setOpacity(178);
    overlay->setTextureRect(engine::Rect(0, 0, DesignWidth(), DesignHeight()));
    overlay->setAnchorPoint(engine::Vec2(0, 0));
    overlay->setPosition(0, 0);
    overlay->setVisible(false);
    addChild(overlay, kOverlayZ);
}

void SelectStageMenuLayer::OnShow() {
    MenuLayer::OnShow();
    scheduleUpdate();
    musicsShown = false;
    musicPage = 0;
    animTimer = kShakeInterval;
    RefreshBackground();
    RefreshStageLabels();
    HideMusicRows();
    overlay->setVisible(false); // left open last time, it would dim a closed panel
    focus.SetIndex(0);          // stage 1
    // Comes last because it reads both musicsShown and the choice, which have to be reset by then.
    RefreshFocus();
}

void SelectStageMenuLayer::OnHide() {
    MenuLayer::OnHide();
    // Pairs with scheduleUpdate() in OnShow(), so a hidden layer neither shakes its button nor
    // refreshes the bracket.
    unscheduleUpdate();
}

void SelectStageMenuLayer::RefreshBackground() {
    GameManager* manager = GameManager::Instance();
    // The highest unlocked stage decides, asked from the top down: with stage 3 open its picture
    // is used whatever stage 2 says.
    const int k = manager->IsStageUnlocked(3) ? 3 : manager->IsStageUnlocked(2) ? 2 : 1;
    // The right picture is already there, so showing the menu again does not load it again.
    if (stageBackground->getTag() == k) return;
    const std::string file = "ui_selectstage" + std::to_string(k) + ".pvr";
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(file))
        stageBackground->initWithTexture(texture);
    stageBackground->setTag(k);
}

void SelectStageMenuLayer::RefreshStageLabels() {
    GameManager* manager = GameManager::Instance();
    for (int s = 0; s < 2; ++s) {
        const bool locked = !manager->IsStageUnlocked(s + 2);
        for (engine::LabelBMFont* label : stageLabels[s])
            label->setVisible(locked);
        if (!locked) continue;
        // Never below 0, even when the counter ran past the threshold without the unlock.
        const int missing = std::max(0, kStageKills[s] - manager->getTotalThrowingKills());
        char text[32];
        std::snprintf(text, sizeof text, "%i TO GO!", missing);
        stageLabels[s][kStageLabelLines - 1]->setString(text);
    }
}

void SelectStageMenuLayer::update(float dt) {
    RefreshFocus(); // the mouse may have hidden the choice
    // The shake timer stands still while the list is open and goes on from the same value once it
    // closes.
    if (musicsShown) return;
    animTimer -= dt;
    if (animTimer <= 0) ShakeMusicsItem();
}

void SelectStageMenuLayer::ShakeMusicsItem() {
    // The tilt always goes the same way, by 3 to 6 degrees, and is set anew each time.
    // RefreshFocus() gives it to the bracket as well.
    musicsItem->setRotation(-RangeRandom(3.0f, 6.0f));
    const float dx = Sign() * RangeRandom(0.0f, 2.0f);
    const float dy = Sign() * RangeRandom(0.0f, 2.0f);
    // Offset from the home and not from the present position, so the shakes do not add up and the
    // button stays within 2 units of its place on each axis.
    musicsItem->setPosition(musicsItemHome + engine::Vec2(dx, dy));
    animTimer = kShakeInterval;
}

// Serves the tap and the accept key alike. The cast yields null for a sender that is no MenuItem,
// and the musicsShown test keeps a second press from opening the list again.
void SelectStageMenuLayer::MenuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item || item->getTag() != kMusicsItemTag || musicsShown) return;
    ShowUnlockableMusics(true);
    GameManager::Instance()->PlaySound("ui_btn_tap");
}

bool SelectStageMenuLayer::touchBegan(engine::Touch* touch) {
    if (GameApp* app = GameApp::sharedGameApp(); app && app->IsCursorVisible()) app->HideCursor();
    if (!isVisible()) return MenuLayer::touchBegan(touch);
    GameManager* manager = GameManager::Instance();
    // Tested before any area, since a touch on the open list would otherwise start a stage lying
    // behind it.
    if (musicsShown) {
        TurnMusicPage();
        manager->PlaySound("ui_btn_tap");
        return true;
    }
    const engine::Vec2 p = touch->getLocation();
    if (IsBackTouch(p)) {
        PressBack();
        return true;
    }
    for (int stage = 1; stage <= 3; ++stage) {
        if (!StageTouch(stage, p)) continue;
        PressStage(stage);
        return true;
    }
    return false; // the music button is served by its own menu
}

void SelectStageMenuLayer::PressStage(int stage) {
    GameManager* manager = GameManager::Instance();
    // Stage 1 can be played whatever the unlock state says; a locked stage only answers with a
    // sound.
    if (manager->IsStageUnlocked(stage) || stage == 1)
        StartStage(stage - 1);
    else
        manager->PlaySound("disabled");
}

// The one way out to the main menu, shared by the touch area, the keys and OnBack().
void SelectStageMenuLayer::PressBack() {
    GameManager* manager = GameManager::Instance();
    manager->GetMenuScene()->ShowMenu(MENU_LAYER_MAIN);
    manager->PlaySound("ui_btn_tap");
}

bool SelectStageMenuLayer::StageTouch(int stage, engine::Vec2 p) {
    switch (stage) {
    case 1:
        return IsSelectStage1Touch(p);
    case 2:
        return IsSelectStage2Touch(p);
    // Anything but 1 and 2 is taken as stage 3, so callers have to keep to 1 to 3.
    default:
        return IsSelectStage3Touch(p);
    }
}

void SelectStageMenuLayer::StartStage(int index) {
    GameManager::Instance()->PlaySound("ui_btn_tap");
    // Turns the index back into a stage number: PressStage(2) passes 1, and StartNewGame() gets 2.
    StartNewGame(index + 1);
}

// Takes two steps when the list is open: the first closes it, the next leaves for the main menu.
void SelectStageMenuLayer::OnBack() {
    if (!musicsShown) {
        PressBack();
        return;
    }
    ShowUnlockableMusics(false);
    GameManager::Instance()->PlaySound("ui_btn_tap");
}

bool SelectStageMenuLayer::IsBackTouch(engine::Vec2 p) {
    return Inside(kBackArea, p);
}
bool SelectStageMenuLayer::IsSelectStage1Touch(engine::Vec2 p) {
    return Inside(kStageAreas[0], p);
}
bool SelectStageMenuLayer::IsSelectStage2Touch(engine::Vec2 p) {
    return Inside(kStageAreas[1], p);
}
bool SelectStageMenuLayer::IsSelectStage3Touch(engine::Vec2 p) {
    return Inside(kStageAreas[2], p);
}

engine::Rect SelectStageMenuLayer::GetStageArea(int stage) const {
    // A number out of range falls to the nearest stage, 0 to stage 1 and 5 to stage 3, so the
    // table is not read outside its bounds.
    const Area& area = kStageAreas[std::clamp(stage, 1, 3) - 1];
    // Stays in design units, without the scale that Inside() applies, and puts the values in the
    // rectangle's order. With the band at 50, stage 1 gives 75, 315, 475, 355.
    return {UiStartX() + area.a, area.b, area.w, area.h};
}

engine::Rect SelectStageMenuLayer::GetBackArea() const {
    return {UiStartX() + kBackArea.a, kBackArea.b, kBackArea.w, kBackArea.h};
}

bool SelectStageMenuLayer::IsMusicsShown() const {
    return musicsShown;
}
// Counted from 0, where OnShow() starts each visit; the key code uses 0 to tell that there is no
// page to go back to.
int SelectStageMenuLayer::GetMusicPage() const {
    return musicPage;
}
