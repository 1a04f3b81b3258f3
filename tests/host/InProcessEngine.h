#pragma once
// A fresh engine for a game launched in-process by a host test: the store in the test's temporary folder,
// the generated resources, the null audio backend, a 1280 x 720 frame and no platform methods yet.
#include "Common/AppConfig.h"
#include "Game/app/GameManager.h"
#include "engine/actions/Action.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/storage/UserDefault.h"
#include "host/desktop/AppFactory.h"
#include "tests/support/TempFolder.h"

#include <memory>

namespace hosttest {

inline void PrepareInProcessEngine(const testsupport::TempFolder& dir) {
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setStoreFile(dir.file("UserDefault.sqlite"));
    engine::FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
    engine::FileUtils::instance().setSearchPaths({});
    engine::AudioEngine::install(std::make_unique<engine::NullAudioEngine>());
    engine::Director::instance().setFrameSize(engine::Size(1280, 720));
    engine::PlatformRegistry::unregisterAll();
}

// The game launched as the program launches it (seed 5), its first two frames run.
inline std::unique_ptr<engine::Application> LaunchInProcessGame() {
    engine::Application::setLaunchSeedOverride(5);
    std::unique_ptr<engine::Application> app = host::createApplication(false);
    app->applicationDidFinishLaunching();
    for (int i = 0; i < 2; ++i)
        engine::Director::instance().step(1.0f / 60.0f);
    return app;
}

// Everything the launch made (the folder goes with its TempFolder): the application takes the game with it.
inline void ShutDownInProcessGame(std::unique_ptr<engine::Application>& app) {
    app.reset();
    engine::UserDefault::destroyInstance();
    engine::purgeCaches();
    engine::PlatformRegistry::unregisterAll();
}

} // namespace hosttest
