/*
 * Launches the game for each test, starts stages from the menu scene and sends taps through the
 * director's touch dispatcher.
 */
#include "StageFixture.h"

#include "Game/app/StartNewGame.h"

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
    // Both flags are set before the new game starts, since it picks its tutorial by them.
    manager()->setTutorialDone(tutorialDone);
    manager()->setTutorialGrenadeDone(grenadeTutorialDone);
    ASSERT_TRUE(StartNewGame(stage));
    Step();
}

void StageFixture::TapScreen(engine::Vec2 screen) {
    director.getTouchDispatcher().touchBegan(0, screen);
    director.getTouchDispatcher().touchEnded(0, screen);
}

// At a scale of 0.5, design point (600, 500) is touched at screen (300, 250).
void StageFixture::Tap(engine::Vec2 design) {
    TapScreen(design * Scale());
}

} // namespace gametest
