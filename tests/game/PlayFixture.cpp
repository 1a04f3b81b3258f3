/*
 * Launches the game into a cleared play field with the player set up, and steps frames until a
 * test's condition holds.
 */
#include "PlayFixture.h"

#include "Common/GameScene.h"

namespace gametest {

void PlayFixture::SetUp() {
    GameTest::SetUp();
    Launch();
    manager()->setTutorialDone(true);
    manager()->setTutorialGrenadeDone(true);
    layer = manager()->GetPlayLayer();
    ASSERT_NE(layer, nullptr);
    manager()->GetGameScene()->ActivateGameLayer(GAME_LAYER_PLAY);
    manager()->RunSceneWithId(SCENE_GAME);
    Step();
    player = Arrange().EnsurePlayer();
    layer->FreeAllObjects();
    player->Setup(layer, -1);
    // Comes last so sounds from the launch and set-up stay out of a test's counts.
    audio().clearRecord();
}

int PlayFixture::StepUntil(const std::function<bool()>& done, int limit) {
    // Steps before asking, so a condition that already holds returns 1, not 0.
    for (int frame = 1; frame <= limit; ++frame) {
        Step();
        if (done()) return frame;
    }
    return -1;
}

} // namespace gametest
