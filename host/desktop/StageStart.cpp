#include "host/desktop/StageStart.h"

#include "Game/app/GameManager.h"
#include "Game/app/StartNewGame.h"
#include "Game/play/PlayLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

#include <climits>

namespace host {

namespace {

class StageStarter : public engine::Ref, public engine::Updatable {
public:
    StageStarter(int stage, int wave) : stage(stage), wave(wave) {}

    void update(float) override {
        GameManager* manager = GameManager::Singleton;
        if (!manager || manager->GetRunningSceneId() != SCENE_MENU) return;
        if (PlayLayer* layer = manager->GetPlayLayer()) layer->SetFirstWaveOfNextGame(wave);
        StartNewGame(stage);
        engine::Director::instance().getScheduler().unscheduleUpdate(this); // may release the last reference
    }

private:
    int stage;
    int wave;
};

} // namespace

void scheduleStageStart(int stage, int wave) {
    auto* starter = new StageStarter(stage, wave);
    // After everything else in its frame: the menus have run their own update by then.
    engine::Director::instance().getScheduler().scheduleUpdate(starter, starter, INT_MAX, false);
    starter->release(); // the scheduler holds it
}

} // namespace host
