/*
 * Drives the stage select with taps and checks what follows: sounds, music, scene changes, label
 * texts and the state of the music panel. Stages open by unlock flags, while the kill counts only
 * feed the countdown texts, so tests set the two separately. The menu reads both when it is shown,
 * which makes the order matter: first set the progress, then show the menu, then tap. A step
 * follows where a scene change has to take effect, or has to be ruled out.
 */
#include "StageSelectFixture.h"

#include "Common/MenuItem.h"
#include "Game/play/PlayLayer.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace gametest {
namespace {

using Row = SelectStageMenuLayer::MusicRow;

// Returns a std::string, so the checks compare the characters and not pointers.
std::string Text(engine::LabelBMFont* label) {
    return label->getString();
}
// True only when the whole set is visible. A false result may still leave some of it showing, so
// tests that need the set hidden check its nodes one by one.
bool UnlockedSetShown(const Row& row) {
    return row.icon->isVisible() && row.title->isVisible() && row.unlockedTag->isVisible();
}
bool LockedSetShown(const Row& row) {
    return row.banner->isVisible() && row.numberSpot->isVisible() && row.number->isVisible() &&
           row.condition->isVisible() && row.progress->isVisible();
}
// Covers both sets of a row, so a single node left over from either one is noticed.
bool NothingShown(const Row& row) {
    for (engine::Node* n :
         std::initializer_list<engine::Node*>{row.icon, row.title, row.unlockedTag, row.banner,
                                              row.numberSpot, row.number, row.condition, row.progress})
        if (n->isVisible()) return false;
    return true;
}

class StageSelectTest : public StageSelectFixture {};

TEST_F(StageSelectTest, ALockedStagePlaysDisabledAndStartsNothing) {
    for (int stage : {2, 3}) {
        SCOPED_TRACE(stage);
        Show();
        // Taken before the tap, because the sounds of the first round are still counted in the
        // second.
        const int taps = PlayCount("ui_btn_tap"), disabled = PlayCount("disabled");
        Tap(AreaCentre(stage));
        // Gives a wrongly started game the frame it would need to replace the menu, so the scene
        // check below means something.
        Step();
        EXPECT_EQ(PlayCount("disabled"), disabled + 1);
        EXPECT_EQ(PlayCount("ui_btn_tap"), taps);
        EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
        EXPECT_EQ(MusicName(), "music_menu");
        EXPECT_TRUE(Layer()->isVisible());
    }
}

TEST_F(StageSelectTest, AnOpenStageStartsANewGameOnItWithTheGameMusic) {
    for (int stage : {1, 2, 3}) {
        SCOPED_TRACE(stage);
        // The round before ended in the game scene, so the next one needs a new start to get back
        // to the menu.
        if (stage > 1) Restart();
        const int taps = PlayCount("ui_btn_tap");
        // All stages are open in each round, so the tapped area alone decides which one starts.
        manager()->SetStageUnlocked(2);
        manager()->SetStageUnlocked(3);
        Show();
        Tap(AreaCentre(stage));
        Step();
        EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_GAME);
        const PlayLayerView play = manager()->GetPlayLayer()->View();
        // The session counts stages from 0: tapping stage 3 gives 2.
        EXPECT_EQ(play.session.currentStage, stage - 1);
        EXPECT_TRUE(play.session.newGame);
        // Searching backwards from position 0 can only match at the very start, so this accepts
        // every track whose name begins with "music_game".
        EXPECT_EQ(MusicName().rfind("music_game", 0), 0u) << MusicName();
        EXPECT_EQ(PlayCount("ui_btn_tap"), taps + 1);
        EXPECT_EQ(PlayCount("disabled"), 0);
    }
}

TEST_F(StageSelectTest, AStartedStagePlaysTheChosenUnlockedTrack) {
    manager()->SetMusicUnlocked(2);
    manager()->SetMusicUnlocked(3);
    manager()->setPlayMusicTrack(3);
    Show();
    Tap(AreaCentre(1));
    // Checked without a step: the music changes in the tap itself.
    EXPECT_EQ(MusicName(), "music_game3");
}

TEST_F(StageSelectTest, StageThreeOpenWithStageTwoLockedStartsOnlyStageThree) {
    // Each stage has its own unlock, so opening stage 3 doesn't open stage 2.
    manager()->SetStageUnlocked(3);
    Show();
    // The refused tap must leave the menu usable, since the next tap is made on the same showing.
    Tap(AreaCentre(2));
    EXPECT_EQ(PlayCount("disabled"), 1);
    Tap(AreaCentre(3));
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_GAME);
    EXPECT_EQ(manager()->GetPlayLayer()->View().session.currentStage, 2);
}

TEST_F(StageSelectTest, CountdownLabelsShowTheMissingThrowingKillsUntilTheStageOpens) {
    // One short of the first threshold: 250 - 249 = 1 for stage 2, and 500 - 249 = 251 for stage
    // 3.
    manager()->totalThrowingKills = 249;
    SelectStageMenuLayer* layer = Show();
    EXPECT_EQ(Text(layer->stageLabels[0][0]), "KILL 250 THROWING");
    EXPECT_EQ(Text(layer->stageLabels[0][1]), "ZOMBIES TO UNLOCK");
    EXPECT_EQ(Text(layer->stageLabels[0][2]), "1 TO GO!");
    EXPECT_EQ(Text(layer->stageLabels[1][0]), "KILL 500 THROWING");
    EXPECT_EQ(Text(layer->stageLabels[1][2]), "251 TO GO!");
    // The tag tells which picture is in use: 1 with only the first stage open, 2 once stage 2 is
    // open and 3 once stage 3 is.
    EXPECT_EQ(layer->stageBackground->getTag(), 1);

    // The 250th kill opens stage 2 during play; the labels follow on the next visit only.
    manager()->totalThrowingKills = 250;
    manager()->SetStageUnlocked(2);
    // The menu hasn't been shown again yet, so the old text must still stand.
    EXPECT_EQ(Text(layer->stageLabels[0][2]), "1 TO GO!");
    ShowAgain();
    for (engine::LabelBMFont* label : layer->stageLabels[0])
        EXPECT_FALSE(label->isVisible());
    // Only the labels of the opened stage go. Stage 3 keeps its own and now counts 500 - 250 =
    // 250.
    for (engine::LabelBMFont* label : layer->stageLabels[1])
        EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(Text(layer->stageLabels[1][2]), "250 TO GO!");
    EXPECT_EQ(layer->stageBackground->getTag(), 2);

    manager()->totalThrowingKills = 500;
    manager()->SetStageUnlocked(3);
    ShowAgain();
    for (auto& labels : layer->stageLabels)
        for (engine::LabelBMFont* label : labels)
            EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(layer->stageBackground->getTag(), 3);
}

TEST_F(StageSelectTest, TheStagePictureIsTheWholeTextureCentredOnTheScreen) {
    manager()->SetStageUnlocked(2);
    SelectStageMenuLayer* layer = Show();
    const engine::Vec2 p = layer->stageBackground->getPosition();
    // The width is cut to a whole number and then halved in whole numbers: 1365.3 becomes 1365 and
    // then 682.
    EXPECT_EQ(p.x, float(int(manager()->GetDesignScreenWidth()) / 2));
    EXPECT_EQ(p.y, float(int(manager()->GetDesignScreenHeight()) / 2));
    ASSERT_NE(layer->stageBackground->getTexture(), nullptr);
    // Equal widths mean that the sprite shows the full texture and not a part of it.
    EXPECT_EQ(layer->stageBackground->getContentSize().width,
              layer->stageBackground->getTexture()->getContentSize().width);
}

TEST_F(StageSelectTest, CountdownNeverGoesBelowZero) {
    // The differences would be 250 - 600 = -350 and 500 - 600 = -100. Both are shown as 0.
    manager()->totalThrowingKills = 600; // counted past the thresholds without the unlocks
    SelectStageMenuLayer* layer = Show();
    EXPECT_EQ(Text(layer->stageLabels[0][2]), "0 TO GO!");
    EXPECT_EQ(Text(layer->stageLabels[1][2]), "0 TO GO!");
}

TEST_F(StageSelectTest, MusicPanelPageOneShowsTrackOneUnlockedAndWhatTheOthersNeed) {
    // The two counts are subtracted separately, each stopping at 0. Track 3 needs 100 and 50, so
    // 120 and 30 leave 0 and 20; track 5 needs 200 and 100, which leaves 80 and 70.
    manager()->totalHeadshotKills = 120;
    manager()->totalLegshotKills = 30;
    manager()->SetMusicUnlocked(2);
    SelectStageMenuLayer* layer = Show();
    TapMusicsButton();
    ASSERT_TRUE(layer->IsMusicsShown());
    EXPECT_EQ(layer->GetMusicPage(), 0);
    EXPECT_TRUE(layer->overlay->isVisible());
    EXPECT_EQ(PlayCount("ui_btn_tap"), 1);

    // Row 0 is track 1, which is open although the test never unlocks it.
    for (int r : {0, 1}) {
        EXPECT_TRUE(UnlockedSetShown(layer->musicRows[r]));
        EXPECT_FALSE(layer->musicRows[r].banner->isVisible());
        EXPECT_EQ(Text(layer->musicRows[r].title), "MUSIC No." + std::to_string(r + 1));
    }
    struct Locked {
        int row;
        const char *condition, *progress;
    };
    const Locked locked[] = {
        {2, "MAKE 100 HEADSHOT AND 50 LEGSHOT KILLS TO UNLOCK.", "0 AND 20 TO GO!"},
        {3, "MAKE 150 HEADSHOT AND 75 LEGSHOT KILLS TO UNLOCK.", "30 AND 45 TO GO!"},
        {4, "MAKE 200 HEADSHOT AND 100 LEGSHOT KILLS TO UNLOCK.", "80 AND 70 TO GO!"},
    };
    for (const Locked& c : locked) {
        SCOPED_TRACE(c.row);
        const Row& row = layer->musicRows[c.row];
        EXPECT_TRUE(LockedSetShown(row));
        // Each node is tested by itself, since negating UnlockedSetShown would pass with two of
        // the three still visible.
        EXPECT_FALSE(row.icon->isVisible() || row.title->isVisible() || row.unlockedTag->isVisible());
        EXPECT_EQ(Text(row.number), std::to_string(c.row + 1));
        EXPECT_EQ(Text(row.condition), c.condition);
        EXPECT_EQ(Text(row.progress), c.progress);
    }
}

TEST_F(StageSelectTest, PageTwoAsksForTrackFiveFirstWhateverTheCounts) {
    // More than any row asks for: the last one needs 500 bombie and 375 falling kills. So only the
    // missing track 5 can hold the rows back.
    manager()->unlockMusicBombieKills = 1000;
    manager()->unlockMusicFallingKills = 1000;
    SelectStageMenuLayer* layer = Show();
    TapMusicsButton();
    Tap(AreaCentre(1)); // turns the page, starts nothing
    ASSERT_EQ(layer->GetMusicPage(), 1);
    for (int r = 0; r < SelectStageMenuLayer::kMusicRows; ++r) {
        SCOPED_TRACE(r);
        const Row& row = layer->musicRows[r];
        EXPECT_TRUE(LockedSetShown(row));
        EXPECT_EQ(Text(row.number), std::to_string(r + 6));
        // The needs grow with the row: row 2, which is track 8, asks for 300 bombie and 225
        // falling kills.
        EXPECT_EQ(Text(row.condition), "KILL " + std::to_string(100 * (r + 1)) + " BOMBIE AND " +
                                           std::to_string(75 * (r + 1)) + " FALLING ZOMBIES TO UNLOCK.");
        EXPECT_EQ(Text(row.progress), "UNLOCK MUSIC 1-5 FIRST!");
    }
}

TEST_F(StageSelectTest, PageTwoCountsBombieAndFallingKillsOnceTrackFiveIsOpen) {
    // Opens track 5, which the page depends on, and track 6 so that its first row shows the
    // unlocked set.
    for (int t = 2; t <= 6; ++t)
        manager()->SetMusicUnlocked(t);
    // Row 1 needs 200 and 150, so 250 and 100 leave 0 and 50. Row 4 needs 500 and 375, which
    // leaves 250 and 275.
    manager()->unlockMusicBombieKills = 250;
    manager()->unlockMusicFallingKills = 100;
    SelectStageMenuLayer* layer = Show();
    TapMusicsButton();
    Tap(AreaCentre(1)); // any tap turns the page
    ASSERT_EQ(layer->GetMusicPage(), 1);
    EXPECT_TRUE(UnlockedSetShown(layer->musicRows[0]));
    EXPECT_EQ(Text(layer->musicRows[0].title), "MUSIC No.6");
    // The first entry is only a filler that keeps the index equal to the row; row 0 is unlocked
    // and the loop starts at 1.
    const char* progress[] = {nullptr, "0 AND 50 TO GO!", "50 AND 125 TO GO!", "150 AND 200 TO GO!",
                              "250 AND 275 TO GO!"};
    for (int r = 1; r < SelectStageMenuLayer::kMusicRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(LockedSetShown(layer->musicRows[r]));
        EXPECT_EQ(Text(layer->musicRows[r].progress), progress[r]);
    }
}

TEST_F(StageSelectTest, WhileThePanelIsOpenEveryTouchOnlyTurnsThePage) {
    // With stage 2 open, a tap that got through the panel would start a game and be noticed.
    manager()->SetStageUnlocked(2);
    SelectStageMenuLayer* layer = Show();
    TapMusicsButton();
    Tap(AreaCentre(2));
    EXPECT_EQ(layer->GetMusicPage(), 1);
    EXPECT_TRUE(layer->IsMusicsShown());
    // The tap after the second page closes the panel and sets the page back to 0, so the next
    // opening begins with track 1.
    Tap(AreaCentre(0)); // even BACK
    Step();
    EXPECT_FALSE(layer->IsMusicsShown());
    EXPECT_EQ(layer->GetMusicPage(), 0);
    EXPECT_FALSE(layer->overlay->isVisible());
    for (const Row& row : layer->musicRows)
        EXPECT_TRUE(NothingShown(row));
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_SELECT_STAGE);
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    // One sound each for opening the panel, turning the page and closing it. A BACK handled as
    // well would add a fourth.
    EXPECT_EQ(PlayCount("ui_btn_tap"), 3);
}

TEST_F(StageSelectTest, ShowingTheMenuClosesThePanel) {
    SelectStageMenuLayer* layer = Show();
    TapMusicsButton();
    // Leaves the panel on its second page, so that both the open panel and the page have to be
    // reset.
    Tap(AreaCentre(1));
    ShowAgain();
    EXPECT_FALSE(layer->IsMusicsShown());
    EXPECT_EQ(layer->GetMusicPage(), 0);
    EXPECT_FALSE(layer->overlay->isVisible());
    for (const Row& row : layer->musicRows)
        EXPECT_TRUE(NothingShown(row));
}

TEST_F(StageSelectTest, BackReturnsToTheMainMenu) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        // The first round ends in the main menu, so the stage select has to be shown again for the
        // second.
        SelectStageMenuLayer* layer = Show();
        const int taps = PlayCount("ui_btn_tap");
        // The back key and the BACK area must have the same effect, including exactly one tap
        // sound.
        if (byKey)
            layer->OnBack();
        else
            Tap(AreaCentre(0));
        EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_MAIN);
        EXPECT_FALSE(layer->isVisible());
        EXPECT_EQ(PlayCount("ui_btn_tap"), taps + 1);
    }
}

TEST_F(StageSelectTest, TouchesOutsideTheAreasOrOnAHiddenLayerAreIgnored) {
    Show();
    Tap(Ui(10, 740));  // above stage 1, left of stage 2
    Tap(Ui(512, 200)); // between the stages
    // Neither count can be negative, so a sum of 0 means that neither sound was played.
    EXPECT_EQ(PlayCount("ui_btn_tap") + PlayCount("disabled"), 0);
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_SELECT_STAGE);

    // Stage 1 is always open, so the tap below would start a game if the hidden layer still took
    // touches.
    Menus()->ShowMenu(MENU_LAYER_MAIN);
    Tap(AreaCentre(1));
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
}

TEST_F(StageSelectTest, AreaEdgesAreOutside) {
    SelectStageMenuLayer* layer = Show();
    // The areas are tested in frame pixels, so each design point is shifted by the band's start in
    // x and then scaled.
    const float k = manager()->GetSizeScaleFactor(), s = manager()->GetUserInterfaceStartX();
    // The edge itself doesn't count: x = 80 is outside and 81 inside. The points below test the
    // top edge of stage 1 in the same way, then the right edge of stage 2 and the lower edge of
    // stage 3.
    EXPECT_FALSE(layer->IsBackTouch(engine::Vec2((s + 80) * k, 50 * k)));
    EXPECT_TRUE(layer->IsBackTouch(engine::Vec2((s + 81) * k, 50 * k)));
    EXPECT_FALSE(layer->IsSelectStage1Touch(engine::Vec2((s + 100) * k, 670 * k)));
    EXPECT_TRUE(layer->IsSelectStage1Touch(engine::Vec2((s + 100) * k, 669 * k)));
    EXPECT_FALSE(layer->IsSelectStage2Touch(engine::Vec2((s + 990) * k, 500 * k)));
    EXPECT_FALSE(layer->IsSelectStage3Touch(engine::Vec2((s + 600) * k, 20 * k)));
}

TEST_F(StageSelectTest, TheMusicsButtonShakesAroundItsHomeWhileThePanelIsClosed) {
    SelectStageMenuLayer* layer = Show();
    // Lets the shake run for some frames, so the button is measured in motion and not at its
    // starting place.
    Step(10);
    const engine::Vec2 home = layer->musicsItemHome, at = layer->musicsItem->getPosition();
    // Up to 2 off its home, and a menu item stands on whole units.
    EXPECT_LT(std::abs(at.x - home.x), 3.0f);
    EXPECT_LT(std::abs(at.y - home.y), 3.0f);
    // The shake keeps the button tilted to one side: its rotation stays between -6 and -3 and
    // doesn't swing through 0.
    EXPECT_LE(layer->musicsItem->getRotation(), -3.0f);
    EXPECT_GE(layer->musicsItem->getRotation(), -6.0f);

    TapMusicsButton();
    // Read after the panel has opened. Ten more frames must leave exactly this value, which shows
    // that the shake has stopped.
    const float rotation = layer->musicsItem->getRotation();
    Step(10);
    EXPECT_EQ(layer->musicsItem->getRotation(), rotation);
}

} // namespace
} // namespace gametest
