#pragma once
// A game started on a stage the way the stage select starts one, with taps given in design units.
#include "GameTest.h"

#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"

namespace gametest {

class StageFixture : public GameTest {
protected:
    void SetUp() override;

    // Stage 1..3. The new game shows the full tutorial unless it is done, else the grenade tutorial unless
    // that is done.
    void StartStage(int stage, bool tutorialDone = true, bool grenadeTutorialDone = true);
    // A touch down and up at a point in design units (as the layer lays itself out).
    void Tap(engine::Vec2 design);
    void TapScreen(engine::Vec2 screen);
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }

    float Scale() { return manager()->GetSizeScaleFactor(); }
    engine::Vec2 Centre(engine::Node* node) { return node->getPosition(); }
    // A spot on the playfield clear of the player, the HUD and the pause menu's buttons.
    engine::Vec2 Playfield() { return {0.6f * manager()->GetDesignScreenWidth(), 500}; }
    template <class T> static int Active(const ObjectPool<T>& pool) { return CountObjects(pool.activeList); }

    PlayLayer* layer = nullptr;
    Player* player = nullptr;
};

} // namespace gametest
