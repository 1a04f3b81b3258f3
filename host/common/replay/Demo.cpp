/*
 * Sets up and plays a demo game. MakeDemo captures the random state, store and button timers in a
 * Recording, along with a stage and a run of equal time steps. DemoSeed derives the driver's seed
 * from that recording, and DemoPlayer then lets the autoplay driver tap each frame until over()
 * reports the end.
 */
#include "host/common/replay/Demo.h"

#include "Common/GameManagerBase.h"
#include "Common/TextButton.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "host/common/InputRouter.h"
#include "host/common/autoplay/AutoplayDriver.h"
#include "host/common/replay/GameState.h"
#include "host/common/replay/RandomState.h"

#include <vector>

namespace host::replay {

namespace {

// Chosen from the random state without drawing from it: the menus' numbers go on as if nothing had happened.
int UnlockedStage(const RandomState& random) {
    std::vector<int> stages;
    GameManager* manager = GameManager::InstanceOrNull();
    for (int stage = 1; stage <= 3; ++stage)
        if (stage == 1 || (manager && manager->IsStageUnlocked(stage))) stages.push_back(stage);
    // Stage 1 is in the list regardless, so the modulo has no zero divisor. With two stages open,
    // a state word of 7 picks index 1.
    return stages[random[0] % stages.size()];
}

} // namespace

Recording MakeDemo(int frameWidth, int frameHeight) {
    Recording demo;
    demo.demo = true;
    demo.frameWidth = frameWidth;
    demo.frameHeight = frameHeight;
    demo.randomBefore = readRandomState();
    demo.summary.stage = UnlockedStage(demo.randomBefore);
    if (GameManager* manager = GameManager::InstanceOrNull())
        if (PlayLayer* layer = manager->GetPlayLayer()) demo.playTime = layer->View().session.time;
    demo.store = storeSnapshot();
    demo.buttonTimers = TextButton::GetAllTimers();
    const float dt = 1.0f / 60;
    demo.startDt = dt;
    demo.frames.assign(std::size_t(kDemoSeconds / dt), Frame{dt, {}});
    return demo;
}

long DemoSeed(const Recording& demo) {
    // Two state words side by side: 1 and 2 give 65538. The same recording thus yields the same
    // seed.
    return long(demo.randomBefore[1]) << 16 | demo.randomBefore[2];
}

DemoPlayer::DemoPlayer(long seed) : driver(std::make_unique<autoplay::AutoplayDriver>(seed)) {}

// Defined here because unique_ptr needs the complete AutoplayDriver to delete it.
DemoPlayer::~DemoPlayer() = default;

void DemoPlayer::frame(InputRouter& router) {
    InputTap* tap = router.getTap();
    // The router's tap is taken off while the driver acts, so the driver's input does not pass
    // through it, and is put back afterwards.
    router.setTap(nullptr);
    driver->Frame(router);
    router.setTap(tap);
}

bool DemoPlayer::over(float dt) {
    GameManager* manager = GameManager::InstanceOrNull();
    PlayLayer* layer = manager ? manager->GetPlayLayer() : nullptr;
    if (!layer) return true;
    // The game scene comes a frame or two after the start.
    const bool inGame = manager->GetRunningSceneId() == SCENE_GAME;
    // Not over while the game scene is still to come; once it has been seen, leaving it ends the
    // demo.
    if (!inGame) return seenGame;
    seenGame = true;
    const Player* player = layer->View().player;
    if (player && player->IsDead()) deadFor += dt;
    return deadFor >= kDemoAfterDeathSeconds;
}

} // namespace host::replay
