#pragma once
// A game started on a stage the way the stage select starts one, with taps given in design units.
#include "GameTest.h"

#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"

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

    // The named situations a test puts the game in; results are read through layer->View().
    PlaySetup Arrange() { return PlaySetup(*layer); }

    const GameCounters& Counters() const { return layer->View().counters; }

    // A game played, left and continued as a player does it.
    // The wave under way ends as play ends it: its walkers all sent and the field clear; the next wave
    // starts in the frame loop (+100 and its autosave).
    void ClearWave();
    // Kills as the handlers count them in the game, with their points.
    void Kill(int kills, int points);
    void QuitFromPauseMenu();
    // The app closed and started again on the same store.
    void RestartApp();
    // As the main menu continues.
    void Continue();
    // The last life goes and the game-over panel comes after its 3 s.
    void Die();
    // Then a tap ends the game and the menus come.
    void DieAndLeave();

    float Scale() { return manager()->GetSizeScaleFactor(); }
    engine::Vec2 Centre(engine::Node* node) { return node->getPosition(); }
    // A spot on the playfield clear of the player, the HUD and the pause menu's buttons.
    engine::Vec2 Playfield() { return {0.6f * manager()->GetDesignScreenWidth(), 500}; }
    template <class T> static int Active(const ObjectPool<T>& pool) { return CountObjects(pool.activeList); }

    PlayLayer* layer = nullptr;
    Player* player = nullptr;
};

} // namespace gametest
