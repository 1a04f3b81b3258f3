#pragma once
// A fresh engine for a game launched in-process by a host test: the store in a new temporary folder, the
// generated resources, the null audio backend, a 1280 x 720 frame and no platform methods yet.
#include "Common/AppConfig.h"
#include "Game/app/GameManager.h"
#include "engine/Engine.h"
#include "host/desktop/AppFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace hosttest {

// The new folder (empty, with a failure, when none could be made).
inline std::filesystem::path PrepareInProcessEngine(const std::string& name) {
    std::string pattern = "/tmp/gf-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    const std::filesystem::path dir = pattern;
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setStoreFile((dir / "UserDefault.sqlite").string());
    engine::FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
    engine::FileUtils::instance().setSearchPaths({});
    engine::AudioEngine::install(std::make_unique<engine::NullAudioEngine>());
    engine::Director::instance().setFrameSize(engine::Size(1280, 720));
    engine::PlatformRegistry::unregisterAll();
    return dir;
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

// Everything the launch made, then the folder.
inline void ShutDownInProcessGame(std::unique_ptr<engine::Application>& app,
                                  const std::filesystem::path& dir) {
    engine::Director::instance().end();
    delete GameManager::Singleton;
    delete AppConfig::Singleton;
    app.reset();
    engine::UserDefault::destroyInstance();
    engine::purgeCaches();
    engine::PlatformRegistry::unregisterAll();
    std::filesystem::remove_all(dir);
}

} // namespace hosttest
