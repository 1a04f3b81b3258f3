#pragma once
// The game on the real engine, headless: the generated assets, a fresh SQLite store in a temp folder and the
// null audio backend, whose record the tests read. Every test gets a game of its own (application, manager,
// configuration, scenes, store, audio record); only the loaded pictures, frames and fonts carry over from
// the tests before it in the same process. The engine's headers come with the fixture, for its tests use
// most.
#include "Common/AppConfig.h"
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Color.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/resources/AssetLog.h"
#include "engine/resources/BMFont.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace gametest {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Launches the app and runs its first frames: frame 1 shows the loading picture, frame 2 loads
    // everything and switches to the menus.
    void Launch(int frames = 2);
    // Ends the run as a process exit would, keeping the store file. Until the next Launch the game has no
    // manager and no configuration.
    void Shutdown();
    void Restart() {
        Shutdown();
        Launch();
    }
    void Step(int frames = 1);
    // Empties the caches, for tests of loading itself: the next launch loads everything from the files.
    static void ForgetLoadedAssets();

    GameManager* manager() { return GameManager::Instance(); }
    engine::Director& director = engine::Director::instance();
    engine::NullAudioEngine& audio() { return *audioBackend; }

    // The store file as the sqlite3 tool sees it; the game must not be running while it is edited.
    std::string StoreFile() const { return dataDir.file("UserDefault.sqlite"); }
    void EditStore(const std::string& key, const std::string& type, const std::string& value);
    std::string ReadStore(const std::string& key); // "" when the key is missing

    // Audio record by bare sound name.
    int PreloadCount(const std::string& name) const;
    int PlayCount(const std::string& name) const;
    std::string MusicName() const; // "" when no music plays

    testsupport::TempFolder dataDir{"gf-game-test"};
    std::unique_ptr<GameApp> app;
    engine::NullAudioEngine* audioBackend = nullptr;
};

// Bare name of a sound file path: ".../desktop/sounds/ui_btn_tap.wav" -> "ui_btn_tap".
std::string SoundName(const std::string& path);

} // namespace gametest
