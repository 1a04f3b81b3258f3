#pragma once
// The game on the real engine, headless: the generated assets, a fresh SQLite store in a temp folder and the
// null audio backend, whose record the tests read. Every test gets a game of its own (application, manager,
// configuration, scenes, store, audio record); only the loaded pictures, frames and fonts carry over from
// the tests before it in the same process.
#include "Common/AppConfig.h"
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "engine/Engine.h"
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
