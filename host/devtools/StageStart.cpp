#include "host/devtools/StageStart.h"

#include "Game/app/ContinueGame.h"
#include "Game/app/GameManager.h"
#include "Game/app/StartNewGame.h"
#include "Game/play/PlayLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

#include <climits>
#include <cstdio>
#include <functional>
#include <utility>

namespace host {

namespace {

// Runs its start once, in the first frame the menus run.
class MenuStarter : public engine::Ref, public engine::Updatable {
public:
    explicit MenuStarter(std::function<void()> start) : start(std::move(start)) {}

    void update(float) override {
        GameManager* manager = GameManager::InstanceOrNull();
        if (!manager || manager->GetRunningSceneId() != SCENE_MENU) return;
        start();
        engine::Director::instance().getScheduler().unscheduleUpdate(this); // may release the last reference
    }

private:
    std::function<void()> start;
};

void scheduleInMenus(std::function<void()> start) {
    auto* starter = new MenuStarter(std::move(start));
    // After everything else in its frame: the menus have run their own update by then.
    engine::Director::instance().getScheduler().scheduleUpdate(starter, starter, INT_MAX, false);
    starter->release(); // the scheduler holds it
}

} // namespace

void scheduleStageStart(int stage, int wave) {
    scheduleInMenus([stage, wave] {
        if (PlayLayer* layer = GameManager::Instance()->GetPlayLayer()) layer->SetFirstWaveOfNextGame(wave);
        StartNewGame(stage);
    });
}

void scheduleContinue() {
    scheduleInMenus([] {
        if (!ContinueGame()) std::fprintf(stderr, "gravefield: --continue: no saved game to continue\n");
    });
}

} // namespace host
