/*
 * Sets up process-wide engine state, launches the game on it and feeds it input frame by frame.
 * The constructor makes no director step itself: it schedules the stage start and leaves the
 * stepping to the owner, who calls deliverInput before each step. The destructor undoes the
 * set-up, and because the state is shared through singletons, two of these objects should not be
 * alive at once.
 */
#include "autoplay_game.h"

#include "Common/GameManagerBase.h"
#include "Game/app/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/storage/UserDefault.h"
#include "host/common/services/LocalGameServices.h"
#include "host/desktop/AppFactory.h"
#include "host/desktop/PlatformMethods.h"
#include "host/devtools/Autoplay.h"
#include "host/devtools/StageStart.h"
#include "host/devtools/TraceFile.h"

namespace benchsupport {

AutoplayGame::AutoplayGame(int stage, int wave, long seed) {
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setStoreFile(dataDir.file("UserDefault.sqlite"));
    engine::FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
    engine::FileUtils::instance().setSearchPaths({});
    engine::Application::setLaunchSeedOverride(seed);
    host::registerPlatformMethods();
    host::LocalGameServices::registerMethods(host::kAppClassName);
    engine::AudioEngine::install(std::make_unique<engine::NullAudioEngine>());
    engine::Director::instance().setFrameSize(engine::Size(1280, 720));
    router.setWindowSize(engine::Size(1280, 720), 1280, 720);
    app = host::createApplication(false);
    app->applicationDidFinishLaunching();
    host::scheduleStageStart(stage, wave);
    // Seeded from the launch seed overridden above, so the driver's choices follow the
    // constructor's seed.
    host::setAutoplayDriver(host::autoplay::MakeAutoplayDriver(engine::Application::getLaunchSeed()));
    input = std::make_unique<host::FrameInput>(script, router, pads, true, [](int, int) {});
}

// The driver and the input go first, while the game they act on still exists.
AutoplayGame::~AutoplayGame() {
    host::setAutoplayDriver({});
    input.reset();
    engine::Director::instance().end();
    app.reset();
    engine::purgeCaches();
    // The store is closed in this body because dataDir, the folder of its file, is destroyed only
    // afterwards with the members.
    engine::UserDefault::destroyInstance();
    engine::PlatformRegistry::unregisterAll();
}

void AutoplayGame::deliverInput(unsigned long frame) {
    // Set before the delivery, so that the frame number is already current while the input is
    // handled.
    host::setTraceFrame(frame);
    input->deliver(frame);
}

int AutoplayGame::sceneId() {
    GameManager* manager = GameManager::InstanceOrNull();
    // Without a manager this answers SCENE_LOADING, so it can be polled from the first frame.
    return manager ? manager->GetRunningSceneId() : SCENE_LOADING;
}

} // namespace benchsupport
