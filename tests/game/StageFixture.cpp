/*
 * Drives a launched game through whole play sessions, by direct calls, scene changes and synthetic
 * touches, then steps frames so the change takes effect. SetUp and RestartApp fetch the layer and
 * player pointers that the other helpers use. An ASSERT here ends only the helper it is in, so a
 * test goes on after a failed one unless it checks for that.
 */
#include "StageFixture.h"

#include "Common/TextButton.h"
#include "Game/app/ContinueGame.h"
#include "Game/app/StartNewGame.h"
#include "Game/objects/Zombie.h"

namespace gametest {

void StageFixture::SetUp() {
    GameTest::SetUp();
    Launch();
    layer = manager()->GetPlayLayer();
    ASSERT_NE(layer, nullptr);
    player = layer->View().player;
    ASSERT_NE(player, nullptr);
}

void StageFixture::StartStage(int stage, bool tutorialDone, bool grenadeTutorialDone) {
    // Games start from the menus, as the stage select does.
    if (manager()->GetRunningSceneId() != SCENE_MENU) {
        manager()->RunSceneWithId(SCENE_MENU);
        Step();
    }
    // Set before StartNewGame, so the new game starts with these flags.
    manager()->setTutorialDone(tutorialDone);
    manager()->setTutorialGrenadeDone(grenadeTutorialDone);
    ASSERT_TRUE(StartNewGame(stage));
    Step();
}

void StageFixture::TapScreen(engine::Vec2 screen) {
    director.getTouchDispatcher().touchBegan(0, screen);
    director.getTouchDispatcher().touchEnded(0, screen);
}

void StageFixture::Tap(engine::Vec2 design) {
    TapScreen(design * Scale());
}

void StageFixture::ClearWave() {
    Arrange().Schedule(WaveSchedule{});
    Arrange().ClearZombies();
    const int wave = layer->View().counters.wave;
    Step();
    ASSERT_EQ(layer->View().counters.wave, wave + 1);
}

void StageFixture::Kill(int kills, int points) {
    GameCounters counters = layer->View().counters;
    counters.kills += kills;
    counters.headshotKills += kills;
    // The copy still holds the old score, so it goes back before the points are added; afterwards
    // it would overwrite them.
    Arrange().Counters(counters);
    layer->IncreaseScore(points);
}

void StageFixture::QuitFromPauseMenu() {
    Tap(Centre(layer->View().hud.pauseButton));
    ASSERT_EQ(layer->View().session.menu, MENU_PAUSE);
    Tap(layer->View().hud.quitButton->position);
    Step();
    ASSERT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
}

void StageFixture::RestartApp() {
    Restart();
    // Fetched again after the restart; pointers a test saved earlier must not be used.
    layer = manager()->GetPlayLayer();
    ASSERT_NE(layer, nullptr);
    player = layer->View().player;
}

void StageFixture::Continue() {
    ASSERT_TRUE(ContinueGame());
    Step();
    ASSERT_EQ(manager()->GetRunningSceneId(), SCENE_GAME);
}

void StageFixture::Die() {
    player->lives = 1;
    player->TakeDamage();
    ASSERT_TRUE(player->IsDead());
    // 3.1 s is int(186.5) = 186 frames, six past the 180 of the 3 s wait.
    StepSeconds(3.1f);
    ASSERT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
}

void StageFixture::DieAndLeave() {
    Die();
    Tap(Playfield());
    Step();
    ASSERT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
}

} // namespace gametest
