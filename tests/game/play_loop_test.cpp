// The play layer's frame loop and play states on a started stage.
#include "StageFixture.h"

#include "Common/GameScene.h"
#include "Common/TextButton.h"
#include "Game/objects/Zombie.h"
#include "engine/scene/LabelBMFont.h"

#include <algorithm>

namespace gametest {
namespace {

// Steps the play layer through its states and checks what may move in each: playing, paused, under
// the house ad, dead, game over and left for the menus. Tests act by taps, by writing to the
// player and through Arrange(), which puts changed counters or schedules into the layer, and read
// the outcome from View(). Leaving for the menus takes two stages: the tap ends or saves the game,
// and the next frame switches the scene. Several tests look at the gap between the two.
class PlayLoopTest : public StageFixture {
public:
    void Pause() { Tap(Centre(layer->View().hud.pauseButton)); }
    // Public like the other helpers because the table tests reach them through a PlayLoopTest
    // reference or member pointer, which C++ would refuse for protected members from the class
    // TEST_F derives.
    void ShowHouseAd() { layer->ShowHouseAd(); }
    void TapButton(TextButton* button) { Tap(button->position); }
    // One life left makes a single hit fatal. A failed ASSERT here leaves only this helper, and
    // the calling test goes on.
    void KillPlayer() {
        player->lives = 1;
        player->TakeDamage();
        ASSERT_TRUE(player->IsDead());
    }
    // Writing 3.5 to deadTime skips the wait of three dead seconds, so a single Step brings game
    // over and the tap then ends the game. It takes no arguments and returns nothing, to fit the
    // table of exits below.
    void TapAfterGameOver() {
        KillPlayer();
        player->deadTime = 3.5f;
        Step();
        ASSERT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
        Tap(Playfield());
    }
    void QuitFromPauseMenu() {
        Pause();
        TapButton(layer->View().hud.quitButton);
    }
};

TEST_F(PlayLoopTest, NewGameStartsWaveOnePlayingWithItsBanner) {
    StartStage(1);
    EXPECT_EQ(layer->View().session.playState, PLAY_STATE_PLAYING);
    EXPECT_EQ(layer->View().session.menu, MENU_NONE);
    EXPECT_EQ(layer->View().counters.wave, 1);
    // Set by a start from outside; RESTART in the pause menu leaves it false, as the restart test
    // checks.
    EXPECT_TRUE(layer->View().session.newGame);
    EXPECT_TRUE(layer->IsSomeGameInProgress());
    EXPECT_FALSE(layer->IsGamePaused());
    EXPECT_STREQ(layer->View().banner.text, "WAVE 1");
    EXPECT_EQ(layer->View().hud.messageLabel->getString(), "WAVE 1");
    EXPECT_TRUE(layer->View().hud.messageLabel->isVisible());
    EXPECT_EQ(layer->View().hud.background->getTag(), 1);
    EXPECT_EQ(layer->View().hud.background->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(player->parentNode, layer);
    EXPECT_EQ(director.getScheduler().getPriority(player), -1);
    EXPECT_EQ(director.getScheduler().getPriority(layer), 0);
    EXPECT_FALSE(layer->View().hud.statValueLabels[0]->isVisible());
    EXPECT_TRUE(layer->View().hud.uiLayer->isVisible());
    EXPECT_TRUE(engine::AssetLog::missing().empty());
}

// However a QUIT reaches a game in the background, the switch to the menus waits for the first frame
// after it, and the music that comes back is the menus' (it once was a game track); nothing plays while
// away, a RESUME's music included.
TEST_F(PlayLoopTest, LeftForTheMenusInTheBackgroundItComesBackWithTheMenuMusic) {
    StartStage(1);
    app->applicationDidEnterBackground();
    ASSERT_EQ(layer->View().session.menu, MENU_PAUSE);
    // Asks for the music directly while in the background, as a RESUME would; the request must not
    // make a sound there.
    manager()->ResumeMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "resumed in the background";
    TapButton(layer->View().hud.quitButton);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "the menus' music started in the background";
    // Five frames change nothing here, while a single one after the return to the foreground
    // switches the scene.
    Step(5);
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_GAME) << "nothing switches while the loop is stopped";
    app->applicationWillEnterForeground();
    // Checked before the Step: the menus' track is already chosen when the app returns, one frame
    // ahead of the menus themselves.
    EXPECT_EQ(MusicName(), "music_menu");
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    EXPECT_EQ(MusicName(), "music_menu");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(PlayLoopTest, FrameTimeIsClampedAndTheHouseAdStopsTheClock) {
    StartStage(1);
    const float time = layer->View().session.time, scale = layer->View().banner.scale;
    // A frame of 0.2 seconds counts as 0.05, so the banner, growing by 5 a second, gains 0.25 and
    // not 1.
    director.step(0.2f);
    EXPECT_FLOAT_EQ(layer->View().session.time, time + 0.05f);
    EXPECT_FLOAT_EQ(layer->View().banner.scale, scale + 5 * 0.05f) << "the banner grows by the clamped time";

    layer->ShowHouseAd();
    EXPECT_TRUE(layer->IsGamePaused());
    Step(30);
    EXPECT_FLOAT_EQ(layer->View().session.time, time + 0.05f);
    EXPECT_FLOAT_EQ(layer->View().banner.scale, scale + 5 * 0.05f);
    manager()->OnCloseHouseAd();
    EXPECT_FALSE(layer->IsGamePaused());
    Step();
    EXPECT_GT(layer->View().session.time, time + 0.05f);
}

TEST_F(PlayLoopTest, PauseMenuKeepsTheHudFreshAndPulsesPaused) {
    StartStage(1);
    Pause();
    ASSERT_EQ(layer->View().session.menu, MENU_PAUSE);
    EXPECT_TRUE(layer->IsGamePaused());
    EXPECT_TRUE(layer->View().hud.dimOverlay->isVisible());
    EXPECT_TRUE(layer->View().hud.pausedLabel->isVisible());
    EXPECT_TRUE(layer->View().hud.quitButton->GetLabel()->isVisible());
    EXPECT_EQ(layer->View().hud.pausedLabel->getOpacity(), 255);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(PlayCount("ui_btn_tap"), 1);

    const float bannerScale = layer->View().banner.scale;
    // Score and shells change behind the open menu; one frame must bring both to the HUD, where
    // one shell leaves the icon at index 1 hidden.
    Arrange().Score(1234);
    player->shells = 1;
    Step();
    EXPECT_EQ(layer->View().hud.scoreLabel->getString(), "1234");
    EXPECT_FALSE(layer->View().hud.bulletIcons[1]->isVisible());

    // The label starts at full opacity and can only fall, hence the first direction of -1.
    int low = 255, high = 0, turns = 0, previous = 255, direction = -1;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const int opacity = layer->View().hud.pausedLabel->getOpacity();
        low = std::min(low, opacity);
        high = std::max(high, opacity);
        // An unchanged opacity keeps the last direction, so resting at an end is no turn: 200,
        // 153, 153, 180 counts one, at the rise. Four turns make two full pulses.
        const int d = opacity > previous ? 1 : opacity < previous ? -1 : direction;
        turns += d != direction;
        direction = d;
        previous = opacity;
    }
    EXPECT_EQ(low, 153);
    EXPECT_EQ(high, 255);
    EXPECT_GE(turns, 4) << "it keeps pulsing";
    EXPECT_FLOAT_EQ(layer->View().banner.scale, bannerScale) << "the banner waits while paused";

    TapButton(layer->View().hud.resumeButton);
    EXPECT_EQ(layer->View().session.menu, MENU_NONE);
    EXPECT_FALSE(layer->View().hud.dimOverlay->isVisible());
    EXPECT_FALSE(layer->View().hud.pausedLabel->isVisible());
    EXPECT_FALSE(layer->View().hud.resumeButton->GetLabel()->isVisible());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(layer->IsGamePaused());
}

TEST_F(PlayLoopTest, GameOverComesOnTheFirstFrameWithMoreThanThreeDeadSeconds) {
    StartStage(1);
    KillPlayer();
    int frames = 0;
    // The limit of 400 frames ends the loop if game over never comes. The check inside holds
    // before each frame and the one after the loop follows the last, so together they pin the
    // change to the first frame past three seconds.
    while (layer->View().session.playState == PLAY_STATE_PLAYING && frames < 400) {
        ASSERT_LE(player->deadTime, 3.0f);
        Step();
        ++frames;
    }
    ASSERT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
    EXPECT_GT(player->deadTime, 3.0f);
    EXPECT_TRUE(layer->View().hud.dimOverlay->isVisible());
    EXPECT_TRUE(layer->View().hud.statNameLabels[9]->isVisible());
    EXPECT_EQ(layer->View().hud.statValueLabels[1]->getString(), "  0") << "waves survived in wave 1";

    // The panel was filled once: later points do not show.
    Arrange().Score(500);
    Step(10);
    EXPECT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
    EXPECT_EQ(layer->View().hud.statValueLabels[0]->getString(), "  0");
    EXPECT_EQ(layer->View().hud.scoreLabel->getString(), "500") << "the HUD still refreshes";
}

// The menus take over only after the frame's updates: in that frame the game that was saved and left must
// not go on (a zombie came for the finished game, or walked on in the one QUIT had saved).
TEST_F(PlayLoopTest, AGameLeftForTheMenusStandsStillUntilTheyTakeOver) {
    struct Exit {
        const char* name;
        void (PlayLoopTest::*leave)();
    };
    const Exit exits[] = {{"the game-over tap", &PlayLoopTest::TapAfterGameOver},
                          {"QUIT in the pause menu", &PlayLoopTest::QuitFromPauseMenu}};
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        StartStage(1);
        Step();
        Zombie* walker = layer->CreateZombieWalking(ZOMBIE_TYPE_NORMAL, 3);
        // A reference to the layer's live schedule, while s is a copy to edit; the last checks
        // read the live one through it.
        const WaveSchedule& schedule = layer->View().schedule;
        WaveSchedule s = schedule;
        // Room for 20 zombies and 5 throwers still to come, so that only the leaving can keep a
        // thrower away.
        s.maxLiveZombies = 20;
        s.throwing.remaining = 5;
        Arrange().Schedule(s);
        (this->*exit.leave)();
        // Copied again because leaving may have run frames, and the older copy would turn the
        // schedule back. The timer is made due only now, or a thrower could come before the game
        // was left.
        s = schedule;
        s.throwing.timer = -1; // due in the next Think
        Arrange().Schedule(s);
        const float x = walker->GetPositionX();
        const int zombies = Active(layer->View().pools.Get<Zombie>());
        Step();
        // Proves that the frame just stepped was the one in which the menus took over, the frame
        // the checks below are about.
        ASSERT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
        EXPECT_EQ(schedule.throwing.remaining, 5) << "no thrower came";
        EXPECT_EQ(Active(layer->View().pools.Get<Zombie>()), zombies);
        EXPECT_EQ(walker->GetPositionX(), x) << "nothing moved";
        EXPECT_TRUE(layer->IsGamePaused());
    }
    // Back in a game, it runs.
    StartStage(1);
    EXPECT_FALSE(layer->IsGamePaused());
}

TEST_F(PlayLoopTest, PausedGameNeverReachesGameOver) {
    StartStage(1);
    Pause();
    KillPlayer();
    // Far past the three-second limit, so only the pause holds game over back; one frame after
    // RESUME is enough to bring it.
    player->deadTime = 10;
    Step(30);
    EXPECT_EQ(layer->View().session.playState, PLAY_STATE_PLAYING);
    TapButton(layer->View().hud.resumeButton);
    Step();
    EXPECT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
}

TEST_F(PlayLoopTest, AnyTouchAfterGameOverEndsTheGameForTheMenus) {
    StartStage(1);
    Arrange().Score(70);
    KillPlayer();
    player->deadTime = 3.5f;
    Step();
    ASSERT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
    // A point near the corner, away from the buttons: the place of the touch does not matter. The
    // game is closed and the best score kept within the tap, before the frame that shows the
    // menus.
    Tap({10, 10});
    EXPECT_FALSE(layer->View().session.gameInProgress);
    EXPECT_EQ(manager()->getBestScore(), 70);
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->View().hud.uiLayer->isVisible());
    EXPECT_FALSE(layer->View().hud.dimOverlay->isVisible());
}

TEST_F(PlayLoopTest, RestartKeepsTheStagePictureWithoutLoadingItAgain) {
    StartStage(3);
    engine::Texture2D* picture = layer->View().hud.background->getTexture();
    ASSERT_NE(picture, nullptr);
    GameCounters counters = layer->View().counters;
    // Score and kills are made other than 0 so that the zeros after RESTART show a reset.
    counters.score = 300;
    counters.kills = 12;
    Arrange().Counters(counters);
    Pause();
    engine::TextureCache::instance().removeAllTextures(); // a reload would show up here
    // Makes a tutorial due again; with it marked done, its absence after the restart would prove
    // nothing.
    manager()->setTutorialDone(false);
    TapButton(layer->View().hud.restartButton);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("playscreen3.pvr"), nullptr);
    EXPECT_EQ(layer->View().hud.background->getTexture(), picture);
    EXPECT_EQ(layer->View().hud.background->getTag(), 3);
    EXPECT_EQ(layer->View().session.playState, PLAY_STATE_PLAYING);
    EXPECT_EQ(layer->View().session.menu, MENU_NONE);
    EXPECT_FALSE(layer->View().session.showingTutorial) << "a restart shows no tutorial";
    EXPECT_FALSE(layer->View().session.newGame);
    EXPECT_EQ(layer->View().counters.score, 0);
    EXPECT_EQ(layer->View().counters.kills, 0);
    EXPECT_EQ(layer->View().counters.wave, 1);
    EXPECT_EQ(layer->View().banner.state, MESSAGE_STATE_GROW);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(layer->IsGamePaused());
}

TEST_F(PlayLoopTest, StartingAStageAgainLoadsItsPictureOnce) {
    StartStage(2);
    ASSERT_NE(engine::TextureCache::instance().textureForKey("playscreen2.pvr"), nullptr);
    // With the cache emptied, a null lookup after the second start means the picture already on
    // the background was kept. Stage 1 then differs from the background's tag of 2, so its picture
    // is loaded.
    engine::TextureCache::instance().removeAllTextures();
    StartStage(2);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("playscreen2.pvr"), nullptr);
    EXPECT_EQ(layer->View().hud.background->getTag(), 2);
    StartStage(1);
    EXPECT_NE(engine::TextureCache::instance().textureForKey("playscreen1.pvr"), nullptr);
    EXPECT_EQ(layer->View().hud.background->getTexture(),
              engine::TextureCache::instance().textureForKey("playscreen1.pvr"));
    EXPECT_EQ(layer->View().hud.background->getTag(), 1);
}

// Only a running game goes to the pause menu; an open menu, a tutorial or the house ad stays as it is.
TEST_F(PlayLoopTest, BackgroundPausesOnlyARunningGame) {
    // The lambdas capture nothing, so they convert to plain function pointers and are handed the
    // fixture as an argument.
    struct Case {
        const char* name;
        bool tutorial;
        void (*prepare)(PlayLoopTest&);
        int menu;
    };
    const Case cases[] = {
        {"running", false, [](PlayLoopTest&) {}, MENU_PAUSE},
        {"pause menu", false, [](PlayLoopTest& t) { t.Pause(); }, MENU_PAUSE},
        {"tutorial", true, [](PlayLoopTest&) {}, MENU_NONE},
        {"house ad", false, [](PlayLoopTest& t) { t.ShowHouseAd(); }, MENU_NONE},
    };
    for (const Case& c : cases) {
        StartStage(1, !c.tutorial);
        c.prepare(*this);
        // Counted after prepare, since opening the pause menu by its button plays the same sound;
        // going to the background must add none.
        const int ups = PlayCount("ui_btn_tap");
        manager()->OnApplicationEnterBackground();
        EXPECT_EQ(layer->View().session.menu, c.menu) << c.name;
        EXPECT_EQ(layer->View().session.showingTutorial, c.tutorial) << c.name;
        EXPECT_EQ(PlayCount("ui_btn_tap"), ups) << c.name;
        // Clears whichever menu or house ad the case left open, so that it cannot reach the next
        // one.
        layer->HideMenu();
        manager()->OnCloseHouseAd();
    }
}

TEST_F(PlayLoopTest, QuitKeepsTheSuppliesAndLeavesTheGameAlive) {
    StartStage(1);
    // Three different numbers, so that supplies stored under each other's keys would be noticed.
    // They are read back before the Step: QUIT itself saves them, not the change of scene.
    player->lives = 2;
    player->grenades = 4;
    player->shells = 1;
    Pause();
    TapButton(layer->View().hud.quitButton);
    EXPECT_EQ(layer->View().session.menu, MENU_NONE);
    EXPECT_FALSE(layer->View().hud.pausedLabel->isVisible());
    EXPECT_EQ(ReadStore("SavegameLives"), "2");
    EXPECT_EQ(ReadStore("SavegameGrenades"), "4");
    EXPECT_EQ(ReadStore("SavegameBullets"), "1");
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    // The game still counts as in progress though its layer is hidden, paused and out of the
    // scheduler, unlike after game over, where the flag is cleared.
    EXPECT_TRUE(layer->IsSomeGameInProgress());
    EXPECT_TRUE(layer->IsGamePaused()) << "hidden";
    EXPECT_FALSE(director.getScheduler().isScheduled(layer));
}

} // namespace
} // namespace gametest
