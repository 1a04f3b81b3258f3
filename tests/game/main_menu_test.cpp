// The main menu as the player meets it: the picture buttons, the three panels, the switches, the way into
// a game and out of the app, with taps through the engine's touch dispatch.
#include "FakeGameServices.h"
#include "GameTest.h"
#include "SavesFixture.h"

#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/play/PlayLayer.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace gametest {
namespace {

// Fixture that puts fake platform handlers in place first and builds the menu later: SetUp
// registers them, and each test calls LaunchMenu itself, so that it can pick whether the game
// services exist. From there a test drives the menu either through the touch dispatcher (Tap) or
// straight into its callback (Press), and reads the result from the panel, the current menu and
// the counters below.
class MainMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        services.Register();
        // The handler it returns refers to the fixture's own counter, not to a copy, so a test
        // reads the running total at any moment. The counters are members and outlive this helper.
        auto count = [](int& into) {
            return [&into](const engine::PlatformArgs&) {
                ++into;
                return engine::PlatformValue();
            };
        };
        engine::PlatformRegistry::registerMethod(kAppClassName, "gameServicesSignIn", "()V", count(signIns));
        engine::PlatformRegistry::registerMethod(kAppClassName, "gameServicesShowLeaderboards", "()V",
                                                 count(leaderboards));
        engine::PlatformRegistry::registerMethod(kAppClassName, "gameServicesShowAchievements", "()V",
                                                 count(achievementViews));
        engine::PlatformRegistry::registerMethod(kAppClassName, "quitApplication", "()V", count(quits));
        engine::PlatformRegistry::registerMethod(kAppClassName, "openURL", "(Ljava/lang/String;)V",
                                                 [this](const engine::PlatformArgs& a) {
                                                     // Keeps the links in the order they were opened, so
                                                     // a test can check how many there were as well as
                                                     // the text.
                                                     links.push_back(std::get<std::string>(a[0]));
                                                     return engine::PlatformValue();
                                                 });
    }
    // The menu is built at launch, so whether the services exist is decided before it.
    void LaunchMenu(bool withServices = false) {
        services.available = withServices;
        Launch();
        // The cast is unchecked and relies on the layer under MENU_LAYER_MAIN being a
        // MainMenuLayer. The lookup is repeated at each launch because tests that loop over cases
        // shut the game down and build a new menu.
        menu = static_cast<MainMenuLayer*>(manager()->GetMenuScene()->GetMenuLayer(MENU_LAYER_MAIN));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
    }
    // A touch down and up on the centre of a text button.
    void Tap(TextButton* button) { TapDesign(button->position); }
    void TapDesign(engine::Vec2 design) {
        // Widgets are placed in design units while the dispatcher is given frame pixels, so the
        // point is scaled up here; BACK at (100, 45) is touched at (100k, 45k) for a scale factor
        // k.
        const engine::Vec2 screen = design * manager()->GetSizeScaleFactor();
        // Down and up share touch id 0 and the same point, which makes them one tap without
        // movement.
        director.getTouchDispatcher().touchBegan(0, screen);
        director.getTouchDispatcher().touchEnded(0, screen);
    }
    // Goes past the touch dispatch and its hit test, so it works for the play item too, whose
    // position shakes from frame to frame.
    void Press(MenuItem* item) { menu->MenuCallback(item); }
    // A running total, so tests note it before an action and compare the difference afterwards.
    int Taps() const { return PlayCount("ui_btn_tap"); }
    int CurrentMenu() { return manager()->GetMenuScene()->GetCurrentMenu(); }

    FakeServices services;
    int signIns = 0, leaderboards = 0, achievementViews = 0, quits = 0;
    std::vector<std::string> links;
    MainMenuLayer* menu = nullptr;
};

TEST_F(MainMenuTest, PlayOffersToContinueOnlyAGameBeyondItsFirstWave) {
    struct Case {
        int savedWave;
        bool asks;
    };
    // Waves 1 and 2 are the two sides of the limit: a save at wave 1 goes to the stage select like
    // no save at all, a save at wave 2 brings the question.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{9, true}}) {
        LaunchMenu();
        // Set after the menu is built, so PLAY has to look at the saved wave when it is pressed.
        manager()->setSavegameWave(c.savedWave);
        const int taps = Taps();
        Press(menu->playItem);
        EXPECT_EQ(Taps(), taps + 1) << c.savedWave;
        if (c.asks) {
            EXPECT_EQ(menu->GetPanel(), PANEL_CONTINUE) << c.savedWave;
            EXPECT_EQ(CurrentMenu(), MENU_LAYER_MAIN);
            EXPECT_TRUE(menu->questionLabel->isVisible());
            EXPECT_FALSE(menu->itemMenu->isVisible());
        } else {
            EXPECT_EQ(CurrentMenu(), MENU_LAYER_SELECT_STAGE) << c.savedWave;
            EXPECT_FALSE(menu->isVisible());
        }
        Shutdown();
    }
}

// A host still fetching what the stage select and a game show (a browser, after its menu): PLAY stays on
// the main menu with the share that has come, goes on by itself once all of it is here (to the question when
// there is a game to continue), and another panel chosen meanwhile ends the wait.
TEST_F(MainMenuTest, PlayWaitsForWhatTheHostStillFetches) {
    // The handler below holds this variable by reference, so changing it in the middle of the test
    // is how the download moves on.
    int percent = 40;
    engine::PlatformRegistry::registerMethod(
        kAppClassName, "getDownloadedPercent", "()I",
        [&percent](const engine::PlatformArgs&) { return engine::PlatformValue(percent); });
    // Without a save the wait must end at the stage select, with wave 4 saved at the question.
    for (const int savedWave : {0, 4}) {
        LaunchMenu();
        manager()->setSavegameWave(savedWave);
        // The round before left it at 100, which would let PLAY go on at once.
        percent = 40;
        Press(menu->playItem);
        // Several frames at 40% show that the wait does not run out by itself.
        Step(3);
        EXPECT_EQ(CurrentMenu(), MENU_LAYER_MAIN) << savedWave;
        EXPECT_EQ(menu->GetPanel(), PANEL_MAIN) << savedWave;
        ASSERT_TRUE(menu->waitLabel->isVisible()) << savedWave;
        EXPECT_EQ(menu->waitLabel->getString(), "LOADING THE STAGES 40%");
        // No second press follows: the menu has to notice the finished download in its own update,
        // within one frame.
        percent = 100;
        Step();
        EXPECT_FALSE(menu->waitLabel->isVisible()) << savedWave;
        if (savedWave > 1)
            EXPECT_EQ(menu->GetPanel(), PANEL_CONTINUE);
        else
            EXPECT_EQ(CurrentMenu(), MENU_LAYER_SELECT_STAGE);
        Shutdown();
    }

    LaunchMenu();
    percent = 99;
    Press(menu->playItem);
    Step();
    // Another panel is opened while the share is still at 99%, so the rest arrives after the wait
    // was given up; three more frames must not pull the player away from the options.
    menu->ShowMenu(PANEL_OPTIONS);
    percent = 100;
    Step(3);
    EXPECT_EQ(menu->GetPanel(), PANEL_OPTIONS) << "the wait ended with the other panel";
    EXPECT_FALSE(menu->waitLabel->isVisible());
}

TEST_F(MainMenuTest, NoStartsANewGameAtTheStageSelectAndYesResumesTheSavedOne) {
    LaunchMenu();
    manager()->setSavegameWave(4);
    Press(menu->playItem);
    Tap(menu->noButton);
    EXPECT_EQ(CurrentMenu(), MENU_LAYER_SELECT_STAGE);
    // The menu is hidden behind the stage select by now, yet its panel and overlay must already be
    // reset.
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN);
    EXPECT_FALSE(menu->dimOverlay->isVisible());

    // NO leaves the save alone, so coming back and pressing PLAY again asks the same question, now
    // for the YES half of the test.
    manager()->GetMenuScene()->ShowMenu(MENU_LAYER_MAIN);
    Press(menu->playItem);
    ASSERT_EQ(menu->GetPanel(), PANEL_CONTINUE);
    const int taps = Taps();
    Tap(menu->yesButton);
    Step();
    EXPECT_EQ(Taps(), taps + 1);
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_GAME);
    // Wave 4 is the one saved above; a new game would not start there.
    EXPECT_EQ(manager()->GetPlayLayer()->View().counters.wave, 4);
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN);
}

TEST_F(MainMenuTest, ATapBesideTheAnswersIsNotClaimedAndChangesNothing) {
    LaunchMenu();
    manager()->setSavegameWave(3);
    Press(menu->playItem);
    // Ten units below the top edge, far from the answers: with H = 768 that is y = 758, while YES
    // stands at 249 and NO at 114.
    const engine::Vec2 beside(manager()->GetDesignScreenWidth() / 2, manager()->GetDesignScreenHeight() - 10);
    engine::Touch touch(0, beside * manager()->GetSizeScaleFactor());
    // Called on the layer itself, because the test needs the return value that says whether the
    // touch was claimed.
    EXPECT_FALSE(menu->touchBegan(&touch));
    EXPECT_EQ(menu->GetPanel(), PANEL_CONTINUE);
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
}

TEST_F(MainMenuTest, SwitchingSoundsOffPlaysNoTapAndOnPlaysOne) {
    LaunchMenu();
    Press(menu->optionsItem);
    ASSERT_EQ(menu->GetPanel(), PANEL_OPTIONS);
    const int taps = Taps();
    Tap(menu->soundsButton);
    EXPECT_FALSE(manager()->IsSoundsOn());
    EXPECT_EQ(menu->soundsButton->GetLabel()->getString(), "SOUNDS OFF");
    // The switch takes effect before the tap sound is due: going off leaves the count at n, going
    // on brings it to n + 1.
    EXPECT_EQ(Taps(), taps);
    Tap(menu->soundsButton);
    EXPECT_TRUE(manager()->IsSoundsOn());
    EXPECT_EQ(menu->soundsButton->GetLabel()->getString(), "SOUNDS ON");
    EXPECT_EQ(Taps(), taps + 1);
}

TEST_F(MainMenuTest, TheMusicSwitchStopsAndRestartsTheMenuMusicAndTheTextsFollowTheSettingsOnShow) {
    LaunchMenu();
    ASSERT_EQ(MusicName(), "music_menu");
    Press(menu->optionsItem);
    Tap(menu->musicButton);
    EXPECT_FALSE(manager()->IsMusicOn());
    // An empty name stands for no music playing.
    EXPECT_EQ(MusicName(), "");
    EXPECT_EQ(menu->musicButton->GetLabel()->getString(), "MUSIC OFF");
    Tap(menu->musicButton);
    EXPECT_EQ(MusicName(), "music_menu");
    EXPECT_EQ(menu->musicButton->GetLabel()->getString(), "MUSIC ON");

    // Switched elsewhere: the next show tells the truth.
    manager()->SetSoundsOn(false);
    manager()->SetMusicOn(false);
    // The settings were changed without touching the buttons, so the texts can only catch up when
    // the menu is shown again. It is left with the options open, which also makes the check for
    // the main panel below meaningful.
    manager()->GetMenuScene()->ShowMenu(MENU_LAYER_SELECT_STAGE);
    manager()->GetMenuScene()->ShowMenu(MENU_LAYER_MAIN);
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN) << "every show starts on the picture buttons";
    EXPECT_EQ(menu->soundsButton->GetLabel()->getString(), "SOUNDS OFF");
    EXPECT_EQ(menu->musicButton->GetLabel()->getString(), "MUSIC OFF");
}

// With H = 768: 609 ... 159 with the services, 519 ... 249 without; either way the block's middle is H/2.
TEST_F(MainMenuTest, TheOptionsBlockIsCentredWithOrWithoutTheGameServices) {
    for (const bool withServices : {true, false}) {
        LaunchMenu(withServices);
        std::vector<TextButton*> entries = {menu->soundsButton, menu->musicButton, menu->moreGamesButton,
                                            menu->creditsButton};
        if (withServices) {
            ASSERT_NE(menu->highscoresButton, nullptr);
            // Put in front to keep the list in order from top to bottom, which the spacing check
            // by index depends on.
            entries.insert(entries.begin(), {menu->highscoresButton, menu->achievementsButton});
        } else {
            // Without the services these two pointers stay null, so code using them must check
            // first.
            EXPECT_EQ(menu->highscoresButton, nullptr);
            EXPECT_EQ(menu->achievementsButton, nullptr);
        }
        const float H = manager()->GetDesignScreenHeight();
        float sum = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]->position.y, entries[0]->position.y - 90 * float(i)) << withServices;
            EXPECT_EQ(entries[i]->position.x, manager()->GetDesignScreenWidth() / 2);
            sum += entries[i]->position.y;
        }
        // Six entries: 609 + 519 + 429 + 339 + 249 + 159 = 2304, and 2304 / 6 = 384. Four entries:
        // 519 + 429 + 339 + 249 = 1536, and 1536 / 4 = 384, half of 768.
        EXPECT_EQ(sum / float(entries.size()), H / 2) << withServices;
        // The top entry is the height of the steps plus half of what remains: 450 + (768 - 450) /
        // 2 = 609 for six, 270 + (768 - 270) / 2 = 519 for four.
        EXPECT_EQ(entries[0]->position.y, withServices ? 609 : 519);
        Shutdown();
    }
}

TEST_F(MainMenuTest, TheGameServicesEntriesOpenTheirViews) {
    LaunchMenu(true);
    Press(menu->optionsItem);
    const int taps = Taps();
    Tap(menu->highscoresButton);
    // The second tap can follow directly, since opening the first view leaves the options panel in
    // place.
    Tap(menu->achievementsButton);
    EXPECT_EQ(leaderboards, 1);
    EXPECT_EQ(achievementViews, 1);
    EXPECT_EQ(Taps(), taps + 2);
    EXPECT_EQ(menu->GetPanel(), PANEL_OPTIONS);
}

TEST_F(MainMenuTest, MoreGamesOpensTheStudiosPageOnce) {
    LaunchMenu();
    Press(menu->optionsItem);
    const int taps = Taps();
    Tap(menu->moreGamesButton);
    ASSERT_EQ(links.size(), 1u);
    // With a start position of 0, rfind can match at the very beginning only, so this is a test
    // for a prefix.
    EXPECT_EQ(links[0].rfind("http", 0), 0u) << links[0];
    EXPECT_EQ(Taps(), taps + 1);
    EXPECT_EQ(menu->GetPanel(), PANEL_OPTIONS);
}

TEST_F(MainMenuTest, OptionsTapsAreAlwaysClaimedAndCreditsGoBackToTheOptions) {
    LaunchMenu();
    Press(menu->optionsItem);
    const int taps = Taps();
    // Five units in from the top-left corner, where no entry stands. The options claim such a
    // touch, unlike the question panel, which lets it pass.
    engine::Touch nothing(0, engine::Vec2(5, manager()->GetDesignScreenHeight() - 5) *
                                 manager()->GetSizeScaleFactor());
    EXPECT_TRUE(menu->touchBegan(&nothing));
    EXPECT_EQ(Taps(), taps) << "a miss is ignored";

    Tap(menu->creditsButton);
    EXPECT_EQ(menu->GetPanel(), PANEL_CREDITS);
    for (engine::LabelBMFont* line : menu->creditLabels)
        EXPECT_TRUE(line->isVisible());
    EXPECT_FALSE(menu->soundsButton->GetLabel()->isVisible());
    // One BACK button serves both panels; where it leads depends on the panel shown, first credits
    // to options, then options to main.
    Tap(menu->backButton);
    EXPECT_EQ(menu->GetPanel(), PANEL_OPTIONS);
    EXPECT_FALSE(menu->creditLabels[0]->isVisible());
    EXPECT_TRUE(menu->soundsButton->GetLabel()->isVisible());
    Tap(menu->backButton);
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN);
    EXPECT_TRUE(menu->itemMenu->isVisible());
    EXPECT_FALSE(menu->dimOverlay->isVisible());
    EXPECT_FALSE(menu->backButton->GetLabel()->isVisible());
    // CREDITS and the two BACK taps make three; the miss at the start adds none.
    EXPECT_EQ(Taps(), taps + 3);
}

TEST_F(MainMenuTest, BackLeadsOutOfEachPanelWithATapAndDoesNothingOnTheButtons) {
    struct Case {
        int from, to, taps;
    };
    LaunchMenu();
    for (const Case c : {Case{PANEL_OPTIONS, PANEL_MAIN, 1}, Case{PANEL_CONTINUE, PANEL_MAIN, 1},
                         Case{PANEL_CREDITS, PANEL_OPTIONS, 1}, Case{PANEL_MAIN, PANEL_MAIN, 0}}) {
        // Each case sets its own starting panel, so none depends on where the one before ended.
        menu->ShowMenu(c.from);
        const int taps = Taps();
        menu->OnBack();
        EXPECT_EQ(menu->GetPanel(), c.to) << c.from;
        EXPECT_EQ(Taps(), taps + c.taps) << c.from;
        // The overlay follows the panel arrived at: it stays on from credits to options and goes
        // when the main panel returns.
        EXPECT_EQ(menu->dimOverlay->isVisible(), c.to != PANEL_MAIN) << c.from;
    }
}

TEST_F(MainMenuTest, APanelStopsThePictureButtonsAndTheMainPanelResumesThem) {
    LaunchMenu();
    Step(30);
    const float turned = menu->optionsItem->getRotation();
    EXPECT_GT(turned, 0) << "the options button turns";
    EXPECT_LE(menu->optionsItem->getScale(), 1.0f);
    EXPECT_GE(menu->optionsItem->getScale(), 0.9f);
    // Measured from the home position, since the shake moves the item around that point, by at
    // most 4 units on each axis; its tilt stays within 3 degrees of 20.
    const engine::Vec2 shake = menu->playItem->getPosition() - menu->playItemHome;
    EXPECT_LE(std::abs(shake.x), 4);
    EXPECT_LE(std::abs(shake.y), 4);
    EXPECT_GE(menu->playItem->getRotation(), 17);
    EXPECT_LE(menu->playItem->getRotation(), 23);

    menu->ShowMenu(PANEL_OPTIONS);
    EXPECT_FALSE(menu->itemMenu->isVisible());
    // Taken after the panel opened, so that thirty more frames must leave these values exactly as
    // they are.
    const engine::Vec2 play = menu->playItem->getPosition(), quit = menu->quitItem->getPosition();
    const float options = menu->optionsItem->getRotation();
    Step(30);
    EXPECT_EQ(menu->playItem->getPosition(), play);
    EXPECT_EQ(menu->quitItem->getPosition(), quit);
    EXPECT_EQ(menu->optionsItem->getRotation(), options);

    menu->ShowMenu(PANEL_MAIN);
    Step();
    // One frame's turn, 100 / 60 or about 1.67 degrees, on top of the stopped angle. Had the
    // thirty hidden frames counted, it would be some 50 degrees further on.
    EXPECT_NEAR(menu->optionsItem->getRotation(), options + 100.0f / 60, 1e-3) << "from where it stopped";
}

TEST_F(MainMenuTest, SignInIsAskedOnTheFirstFrameOnly) {
    LaunchMenu(true);
    Step(3);
    EXPECT_EQ(signIns, 1);
    // Leaves for the game and returns, so the menu gets new frames that are not its first.
    manager()->RunSceneWithId(SCENE_GAME);
    Step(2);
    manager()->RunSceneWithId(SCENE_MENU);
    Step(3);
    EXPECT_EQ(signIns, 1) << "not on a later visit";
}

TEST_F(MainMenuTest, NoSignInWithoutTheServices) {
    LaunchMenu(false);
    Step(3);
    // The counting handler is registered in SetUp in either case, so a request made here would
    // show up.
    EXPECT_EQ(signIns, 0);
}

TEST_F(MainMenuTest, QuitSavesAndLeavesSilently) {
    LaunchMenu();
    manager()->setBestScore(1234);
    const int taps = Taps();
    Press(menu->quitItem);
    // The fake only counts the call, so the test keeps running and can read the store afterwards.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Taps(), taps);
    EXPECT_EQ(ReadStore("BestScore"), "1234");
}

// The layout table: the pictures, their z-orders and where each widget stands.
TEST_F(MainMenuTest, WidgetsStandWhereTheLayoutPutsThem) {
    LaunchMenu();
    const float W = manager()->GetDesignScreenWidth(), H = manager()->GetDesignScreenHeight();
    const float E = manager()->GetUserInterfaceEndX();
    EXPECT_EQ(menu->itemMenu->getZOrder(), 90);
    EXPECT_EQ(menu->dimOverlay->getZOrder(), 93);
    EXPECT_EQ(menu->dimOverlay->getOpacity(), 178);
    EXPECT_EQ(menu->dimOverlay->getContentSize(), engine::Size(W, H));
    // The home is compared, not the current position, which shakes. Half the width off E puts the
    // picture's right edge on the end of the interface band.
    EXPECT_EQ(menu->playItemHome, engine::Vec2(E - menu->playItem->getContentSize().width / 2, 0.66f * H));
    EXPECT_EQ(menu->optionsItem->getPosition(),
              engine::Vec2(std::trunc(W - menu->optionsItem->getContentSize().width / 2),
                           std::trunc(H - menu->optionsItem->getContentSize().height / 2)));
    EXPECT_EQ(menu->quitItemHome, engine::Vec2(menu->quitItem->getContentSize().width / 2, 0.8f * H));
    EXPECT_EQ(menu->backButton->position, engine::Vec2(100, 45));
    EXPECT_EQ(menu->backButton->size, engine::Size(200, 81));
    EXPECT_EQ(menu->yesButton->position, engine::Vec2(W / 2, H / 2 - 135));
    EXPECT_EQ(menu->noButton->position, engine::Vec2(W / 2, H / 2 - 270));
    EXPECT_EQ(menu->questionLabel->getPosition(), engine::Vec2(std::trunc(W) * 0.5f, H / 2 - 135 + 270));
    // Three pairs, each cut to a whole unit before the second line goes 90 lower. With H = 768,
    // 0.85 * H is 652.8, giving 652 and 562; 225 less is 427.8, giving 427 and 337; 450 less is
    // 202.8, giving 202 and 112.
    const float creditYs[6] = {652, 562, 427, 337, 202, 112};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(menu->creditLabels[i]->getPositionY(), creditYs[i]) << i;
    for (TextButton* b : {menu->soundsButton, menu->yesButton, menu->backButton}) {
        // One above the overlay's 93, so the texts are not dimmed, while the picture buttons at 90
        // lie beneath it.
        EXPECT_EQ(b->GetLabel()->getZOrder(), 94);
        EXPECT_EQ(b->GetLabel()->getColor(), (engine::Color3B{13, 255, 255}));
        EXPECT_FALSE(b->GetLabel()->isVisible());
    }
    EXPECT_EQ(menu->questionLabel->getColor(), (engine::Color3B{255, 230, 8}));
    EXPECT_GT(menu->questionLabel->getLines().size(), 1u) << "the question wraps";
}

// A game left through the pause menu's QUIT in its first wave: nothing is saved past wave 1, yet PLAY
// offers it, and YES carries on with the very same game rather than a rebuilt one.
using MainMenuLiveGameTest = SavesFixture;

TEST_F(MainMenuLiveGameTest, PlayOffersTheLiveGameAndYesCarriesOnWithIt) {
    StartStage(1);
    Kill(3, 45);
    QuitFromPauseMenu();
    // Makes sure the save alone would not bring up the question, so the offer below has to come
    // from the game still in memory.
    ASSERT_LE(manager()->getSavegameWave(), 1);
    auto* menu = static_cast<MainMenuLayer*>(manager()->GetMenuScene()->GetMenuLayer(MENU_LAYER_MAIN));
    menu->MenuCallback(menu->playItem);
    ASSERT_EQ(menu->GetPanel(), PANEL_CONTINUE);
    Tap(menu->yesButton->position);
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_GAME);
    EXPECT_EQ(Counters().wave, 1);
    // Wave 1 would also fit a newly built game; the kills and the score are what tell the live one
    // apart.
    EXPECT_EQ(Counters().kills, 3) << "the live game, not a fresh one";
    EXPECT_EQ(Counters().score, 45);
}

} // namespace
} // namespace gametest
