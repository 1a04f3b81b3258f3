#pragma once
// The game scene running headless with the play layer shown and the player set up for a game whose
// tutorials are done, so the player starts idle.
#include "GameTest.h"

#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"

#include <functional>

namespace gametest {

class PlayFixture : public GameTest {
protected:
    void SetUp() override;

    // Steps until `done` holds (checked after each frame); the frames it took, or -1 after `limit`.
    int StepUntil(const std::function<bool()>& done, int limit = 600);
    // Steps `seconds` of game time at 60 frames a second.
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }

    // The named situations a test puts the game in; results are read through layer->View().
    PlaySetup Arrange() { return PlaySetup(*layer); }
    // Retires every object and sets the player up again, as between games.
    void Clear() {
        layer->FreeAllObjects();
        player->Setup(layer, -1);
    }

    // A fresh field and fresh counters, the sound record emptied; the lifetime totals go on.
    void Reset() {
        Clear();
        Arrange().FreshCounters();
        audio().clearRecord();
    }

    float Wu() const { return manager()->GetDesignScreenWidth() / 1024.0f; }
    float W() const { return manager()->GetDesignScreenWidth(); }
    float H() const { return manager()->GetDesignScreenHeight(); }
    // The y a zombie on `depthLayer` stands at.
    float Ground(int depthLayer) const { return (115 + 5 * float(depthLayer)) * Wu(); }
    float Scale() const { return manager()->GetSizeScaleFactor(); }
    template <class T> static int Active(const ObjectPool<T>& pool) { return CountObjects(pool.activeList); }

    GameManager* manager() const { return GameManager::Instance(); }
    PlayLayer* layer = nullptr;
    Player* player = nullptr;
};

} // namespace gametest
