// The main menu's widgets, built once in the order they stack: picture buttons, "BACK", the options list
// with the keys' help under it, PLAY's wait line, the continue question, the credits, then the background,
// the high scores and achievements, the best score, the overlay and the bracket of the keys' choice.
#include "Game/menus/MainMenuLayer.h"

#include "Common/FocusHighlight.h"
#include "Common/MenuItem.h"
#include "Common/PictureSprite.h"
#include "Common/TextButton.h"
#include "Common/platform/SocialGamingManager.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/core/Director.h"
#include "engine/scene/BackdropSprite.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* kFont = "font.fnt";
constexpr engine::Color3B kButtonColor{13, 255, 255};
constexpr engine::Color3B kLabelColor{255, 230, 8};
constexpr engine::Color3B kDimRed{76, 0, 0};
constexpr uint8_t kDimOpacity = 178;
constexpr engine::Color3B kHelpColor{243, 234, 210};
// Higher numbers lie on top: the overlay covers the background and the picture buttons but not the
// panels' texts, and the keys' bracket lies over all of them. This lets the build order differ
// from the stacking order, as with the background, which is added late.
constexpr int kBackgroundZ = 89, kItemMenuZ = 90, kOverlayZ = 93, kPanelZ = 94, kFocusZ = 95;
constexpr float kHelpScale = 0.42f;
// BACK is centred 100 from the left edge and 200 wide, so it ends at 200 and the help starts 10
// further on.
constexpr float kHelpLeft = 210, kHelpRight = 20; // clear of BACK and of the edge
// A row is 9 units lower than the step between rows, which keeps a gap between neighbouring
// buttons.
constexpr float kRowStep = 90, kRowHeight = 81;
// On the ground in the bottom-left corner, clear of the hands, the title and the signs on every shape.
constexpr float kBestScoreLeft = 24, kBestScoreBottom = 36, kBestScoreScale = 0.7f;

// Every key and gamepad button, as the README lists them.
constexpr const char* kHelpText = "KEYS: ARROWS OR TAB AND ENTER CHOOSE, ESC BACK, P PAUSE, R RELOAD,\n"
                                  "G OR SPACE GRENADE, M MUSIC, S SOUNDS, F11 FULLSCREEN\n"
                                  "GAMEPAD: STICK OR D-PAD AIM AND CHOOSE, A OR RT FIRE, X OR LB RELOAD,\n"
                                  "Y OR LT GRENADE, START PAUSE, B BACK";

// Per-build credits.
constexpr const char* kArtistName = "KESTRUNE ART TEAM";
constexpr const char* kProgrammerName = "KESTRUNE CODE TEAM";

float W() {
    return GameManager::Instance()->GetDesignScreenWidth();
}
float H() {
    return GameManager::Instance()->GetDesignScreenHeight();
}

// The tag is what MenuCallback switches on to tell the buttons apart, so the two must change
// together. The callback keeps a bare pointer to the layer, which has to outlive the item.
MenuItem* PictureButton(const char* frame, int tag, MainMenuLayer* target) {
    MenuItem* item = MenuItem::create(CreateFrameSprite(frame), nullptr,
                                      [target](engine::Ref* sender) { target->MenuCallback(sender); });
    item->setTag(tag);
    return item;
}

float ItemWidth(MenuItem* item) {
    return item->getContentSize().width;
}
float ItemHeight(MenuItem* item) {
    return item->getContentSize().height;
}

} // namespace

MainMenuLayer* MainMenuLayer::create() {
    return engine::createAutoreleased<MainMenuLayer>();
}

// Gives back the references AddTextButton took. Null entries are skipped: the two game-services
// buttons may never have been made, and after a failed MenuLayer::init none were. Each button
// leaves the scheduler before its release, which may be the last one.
MainMenuLayer::~MainMenuLayer() {
    for (TextButton* button : {highscoresButton, achievementsButton, soundsButton, musicButton,
                               moreGamesButton, creditsButton, yesButton, noButton, backButton}) {
        if (!button) continue;
        engine::Director::instance().getScheduler().unscheduleUpdate(button);
        button->release();
    }
}

bool MainMenuLayer::init() {
    if (!MenuLayer::init()) return false;
    BuildPictureButtons();
    // One BACK serves the options, the credits, the high scores and the achievements;
    // SetPanelVisible shows it with each of them.
    backButton = AddTextButton("BACK", 100, 45, 200);
    BuildOptionsList();
    BuildHelpLine();
    BuildWaitLabel();
    BuildContinueQuestion();
    BuildCredits();
    highscores.Build(this, W());
    achievements.Build(this, W());
    BuildBestScore();
    BuildBackgroundAndOverlay();
    focusHighlight = FocusHighlight::create();
    focusHighlight->SetBounds(engine::Rect(0, 0, W(), H()));
    addChild(focusHighlight, kFocusZ);
    setTouchEnabled(true);
    return true;
}

void MainMenuLayer::BuildPictureButtons() {
    GameManager* manager = GameManager::Instance();
    playItem = PictureButton("ui_main_play.psd", 0, this);
    // The home is the resting place. ShakePictureButtons offsets from it rather than from the
    // current position, so the shaking, up to 4 units on each axis, never adds up to a drift.
    playItemHome = engine::Vec2(manager->GetUserInterfaceEndX() - ItemWidth(playItem) / 2, 0.66f * H());
    playItem->setPosition(playItemHome);
    optionsItem = PictureButton("ui_main_options.psd", 1, this);
    // No home is kept for options, since it is only turned and scaled and stays where it is put.
    optionsItem->setPosition(W() - ItemWidth(optionsItem) / 2, H() - ItemHeight(optionsItem) / 2);
    quitItem = PictureButton("ui_main_quit.psd", 4, this);
    quitItemHome = engine::Vec2(ItemWidth(quitItem) / 2, 0.8f * H());
    quitItem->setPosition(quitItemHome);
    itemMenu = engine::Menu::createWithItems({playItem, optionsItem, quitItem});
    // With the menu at the origin, the items' positions are also the layer's coordinates, which
    // ItemBox counts on when it frames them for the keys.
    itemMenu->setPosition(0, 0);
    addChild(itemMenu, kItemMenuZ);
}

// Options keeps the top-right corner, quit the left edge and BACK the bottom-left corner of the screen.
void MainMenuLayer::OnScreenEdgesChanged(const engine::Rect& visible) {
    optionsItem->setPosition(visible.getMaxX() - ItemWidth(optionsItem) / 2,
                             visible.getMaxY() - ItemHeight(optionsItem) / 2);
    // The home has to move too, or the next shake would put quit back at its old place. With the
    // visible area starting at x = -50 and a sign 200 wide, the home is at x = 50.
    quitItemHome = engine::Vec2(visible.getMinX() + ItemWidth(quitItem) / 2, 0.8f * H());
    quitItem->setPosition(quitItemHome);
    backButton->SetPosition(engine::Vec2(visible.getMinX() + 100, visible.getMinY() + 45));
    bestScoreLabel->setPosition(visible.getMinX() + kBestScoreLeft, visible.getMinY() + kBestScoreBottom);
}

// Makes a hidden text button that SetPanelVisible shows later. The reference taken here is given
// back only in the destructor, so a new button member must join the list there.
TextButton* MainMenuLayer::AddTextButton(const char* text, float x, float y, float width) {
    TextButton* button = TextButton::create();
    button->retain();
    button->Setup(this, kPanelZ, 0, x, y, width, kRowHeight);
    button->SetupRandomPosition(0.1f, 0.2f, 1, 1);
    button->SetupRandomRotation(0.1f, 0.2f, 0, 1);
    button->SetColor(kButtonColor);
    button->SetScale(1.3f);
    button->SetText(text);
    button->SetVisible(false);
    return button;
}

// Makes a hidden, centred label whose line width leaves out the interface margin on both sides and
// 180 more: W() = 1000 with a margin of 20 gives 780.
engine::LabelBMFont* MainMenuLayer::AddLabel(const char* text, float x, float y, float scale) {
    const float lineWidth = W() - (2 * GameManager::Instance()->GetUserInterfaceStartX() + 180);
    engine::LabelBMFont* label =
        engine::LabelBMFont::create(text, kFont, lineWidth, engine::TextAlignment::Center);
    label->setColor(kLabelColor);
    label->setPosition(x, y);
    label->setScale(scale);
    label->setVisible(false);
    addChild(label, kPanelZ);
    return label;
}

void MainMenuLayer::BuildOptionsList() {
    // Asked once, at build time: without the services the two buttons stay null for the life of
    // the menu, and the code that walks the list has to skip them.
    const bool services = SocialGamingManager::Instance()->IsAvailable();
    const int n = services ? 6 : 4;
    // The top row's height, with the column centred on the screen. For H() = 720, six rows span
    // 450 and run from 585 down to 135; four rows span 270 and run from 495 down to 225.
    float y = kRowStep * float(n - 1) + (H() - kRowStep * float(n - 1)) / 2;
    // Each call places a button and moves down a row, so the order of the calls is the order on
    // screen. OptionsEntries and the two lists in MainMenuFocus.cpp repeat that order.
    auto next = [&](const char* text) {
        TextButton* button = AddTextButton(text, W() / 2, y, W());
        y -= kRowStep;
        return button;
    };
    if (services) {
        highscoresButton = next("HIGHSCORES");
        achievementsButton = next("ACHIEVEMENTS");
    }
    // The ON texts hold only until RefreshSwitchTexts writes the real state, first from OnShow.
    soundsButton = next("SOUNDS ON");
    musicButton = next("MUSIC ON");
    moreGamesButton = next("MORE GAMES");
    creditsButton = next("CREDITS");
}

// Small and pale under the list, between BACK and the right edge; smaller on a narrow screen.
void MainMenuLayer::BuildHelpLine() {
    helpLabel = engine::LabelBMFont::create(kHelpText, kFont, 0, engine::TextAlignment::Center);
    helpLabel->setColor(kHelpColor);
    const float width = helpLabel->getContentSize().width;
    // The width is measured before any scaling. For W() = 1000 there is room for 770, so a text
    // 2000 wide gets 0.385 instead of 0.42.
    const float scale = std::min(kHelpScale, (W() - kHelpLeft - kHelpRight) / width);
    const float half = width * scale / 2;
    helpLabel->setScale(scale);
    // Prefers a centre 60 right of the middle, then pushes the label back between its limits. The
    // scale must be settled first, since std::clamp needs a lower bound no higher than the upper:
    // a text filling all 770 units of W() = 1000 gets 595 for both.
    helpLabel->setPosition(std::clamp(W() / 2 + 60, kHelpLeft + half, W() - kHelpRight - half), 52);
    helpLabel->setVisible(false);
    addChild(helpLabel, kPanelZ);
}

void MainMenuLayer::BuildContinueQuestion() {
    const float half = H() / 2;
    // For H() = 720 the question sits at 495, YES at 225 and NO at 90.
    questionLabel = AddLabel("Some zombies are complaining that you haven't finished with them in your last "
                             "session. Do you want to continue?",
                             std::trunc(W()) * 0.5f, std::trunc(half - 135) + 270, 0.9f);
    yesButton = AddTextButton("YES, READY MY SHOTGUN", W() / 2, half - 135, W());
    noButton = AddTextButton("NO, START A NEW GAME", W() / 2, half - 270, W());
}

void MainMenuLayer::BuildCredits() {
    const float x = std::trunc(W()) * 0.5f;
    // Three pairs 225 apart, each name one row under its heading. For H() = 720 the headings are
    // at 612, 387 and 162, the names at 522, 297 and 72.
    const float y1 = std::trunc(0.85f * H());
    const float y3 = std::trunc(0.85f * H() - 225);
    const float y5 = std::trunc(0.85f * H() - 450);
    const char* texts[6] = {"DEVELOPED BY", "KESTRUNE GAMES", "ART AND DESIGN",
                            kArtistName,    "PROGRAMMING",    kProgrammerName};
    const float ys[6] = {y1, y1 - kRowStep, y3, y3 - kRowStep, y5, y5 - kRowStep};
    for (int i = 0; i < 6; ++i)
        creditLabels[i] = AddLabel(texts[i], x, ys[i], 1.2f);
}

void MainMenuLayer::BuildBestScore() {
    bestScoreLabel = engine::LabelBMFont::create("", kFont);
    bestScoreLabel->setColor(kLabelColor);
    // Anchored at its left end, so a longer score grows to the right and the margin at the edge
    // stays.
    bestScoreLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    bestScoreLabel->setScale(kBestScoreScale);
    bestScoreLabel->setPosition(kBestScoreLeft, kBestScoreBottom);
    bestScoreLabel->setVisible(false);
    addChild(bestScoreLabel, kPanelZ);
}

// Runs whenever the main panel is shown or hidden, so a new best score appears on the return to
// the menu. With a best of 0 the label stays hidden.
void MainMenuLayer::RefreshBestScore(bool shown) {
    const int best = GameManager::Instance()->getBestScore();
    char text[24];
    GameManager::FormatScoreText(best, text, int(sizeof(text)));
    bestScoreLabel->setString(std::string("BEST SCORE ") + text);
    bestScoreLabel->setVisible(shown && best > 0);
}

void MainMenuLayer::BuildBackgroundAndOverlay() {
    // Mirrored out sideways on a wider screen, its sky and ground stretched on a taller one (a mirror
    // would turn the title and the hands upside down).
    engine::BackdropSprite* background = CreateFileBackdrop(kBackground);
    background->setFill(engine::BackdropSprite::Fill::Mirror, engine::BackdropSprite::Fill::Stretch);
    // Integer division keeps the centre on whole units: a width of 1001.5 gives 500.
    background->setPosition(float(int(std::trunc(W())) / 2), float(int(std::trunc(H())) / 2));
    addChild(background, kBackgroundZ);

    dimOverlay = CreateFileBackdrop("empty_texture.png");
    dimOverlay->setColor(kDimRed);
    dimOverlay->setOpacity(kDimOpacity);
    // The texture rectangle gives the overlay the size of the design screen, and the bottom-left
    // anchor below lets it start at the origin.
    dimOverlay->setTextureRect(engine::Rect(0, 0, W(), H()));
    dimOverlay->setAnchorPoint(engine::Vec2(0, 0));
    dimOverlay->setPosition(0, 0);
    dimOverlay->setVisible(false);
    addChild(dimOverlay, kOverlayZ);
}
