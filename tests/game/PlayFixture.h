#pragma once
// The game scene running headless with the play layer shown and the player set up for a game whose
// tutorials are done, so the player starts idle.
#include "GameTest.h"

#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"

#include <functional>

namespace gametest {

class PlayFixture : public GameTest {
protected:
    void SetUp() override;

    // Steps until `done` holds (checked after each frame); the frames it took, or -1 after `limit`.
    int StepUntil(const std::function<bool()>& done, int limit = 600);
    // Steps `seconds` of game time at 60 frames a second.
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }

    float Wu() const { return manager()->GetDesignScreenWidth() / 1024.0f; }
    float Scale() const { return manager()->GetSizeScaleFactor(); }
    template <class T> static int Active(const ObjectPool<T>& pool) { return CountObjects(pool.activeList); }

    GameManager* manager() const { return GameManager::Instance(); }
    PlayLayer* layer = nullptr;
    Player* player = nullptr;
};

} // namespace gametest
