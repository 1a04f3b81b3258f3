// The state dump's fixed keys, filled from the null audio backend's record, the asset log and the store.
#include "engine/audio/AudioEngine.h"
#include "engine/resources/AssetLog.h"
#include "engine/storage/UserDefault.h"
#include "host/devtools/DumpSections.h"
#include "host/devtools/StateDump.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// The store, the audio engine and the asset log are shared by the whole process, so each test gets
// its own store file and a new null engine, and starts with an emptied log.
class StateDump : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::setStoreFile(dir.file("UserDefault.sqlite"));
        engine::AudioEngine::install(std::make_unique<engine::NullAudioEngine>());
        engine::AssetLog::reset();
    }
    // The store instance goes first, while `dir` still exists: as a member, the folder lives until
    // the fixture itself is destroyed.
    void TearDown() override {
        engine::UserDefault::destroyInstance();
        engine::AssetLog::reset();
    }
    testsupport::TempFolder dir{"gf-dump"};
};

} // namespace

// Only the last path component counts, without its extension. The dot in `a.b/c` belongs to a
// folder, and a leading dot starts a name, not an extension.
TEST_F(StateDump, BareNames) {
    EXPECT_EQ(host::bareName("/res/desktop/sounds/shotgun_shot.wav"), "shotgun_shot");
    EXPECT_EQ(host::bareName("music_menu.wav"), "music_menu");
    EXPECT_EQ(host::bareName("a.b/c"), "c");
    EXPECT_EQ(host::bareName(".hidden"), ".hidden");
}

TEST_F(StateDump, HasEveryKeyInItsType) {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.preloadEffect("/r/desktop/sounds/ui_btn_tap.wav");
    audio.playEffect("/r/desktop/sounds/shotgun_shot.wav", false);
    audio.playEffect("/r/desktop/sounds/shotgun_shot.wav", false);
    audio.playEffect("/elsewhere/shotgun_shot.wav", false); // the same bare name adds up
    audio.playBackgroundMusic("/r/desktop/music/music_menu.wav", true);
    // The second track takes over as the one playing, while the history keeps both in the order
    // they started.
    audio.playBackgroundMusic("/r/desktop/music/music_game1.wav", true);
    // One half is exact in both float and double, so the dump can be compared with `==`.
    audio.setBackgroundMusicVolume(0.5f);
    engine::AssetLog::recordMissing("nope.png");
    // A name reported missing twice is listed once.
    engine::AssetLog::recordMissing("nope.png");
    engine::UserDefault& store = engine::UserDefault::instance();
    store.setBoolForKey("MusicOn", true);
    store.setIntegerForKey("BestScore", 1234);
    store.setStringForKey("ImpSC", "abc");

    const json dump = host::buildStateDump(42);
    EXPECT_EQ(dump["frames"], 42);
    EXPECT_EQ(dump["scene"], "none");
    EXPECT_EQ(dump["missingAssets"], json::array({"nope.png"}));
    EXPECT_EQ(dump["effects"]["preloaded"], json({{"ui_btn_tap", 1}}));
    EXPECT_EQ(dump["effects"]["played"], json({{"shotgun_shot", 3}}));
    EXPECT_EQ(dump["music"]["playing"], "music_game1");
    EXPECT_EQ(dump["music"]["volume"], 0.5);
    EXPECT_EQ(dump["music"]["history"], json::array({"music_menu", "music_game1"}));
    // Compares the whole object, so a surplus key fails too, and each value must keep its type: a
    // boolean, a number, a string.
    EXPECT_EQ(dump["store"], json({{"MusicOn", true}, {"BestScore", 1234}, {"ImpSC", "abc"}}));

    // With the music stopped the key remains, but holds JSON null and not an empty name.
    audio.stopBackgroundMusic(true);
    EXPECT_TRUE(host::buildStateDump(1)["music"]["playing"].is_null());
}

// A section writes into the root object and may replace a fixed key: `scene`, "none" without a
// running scene, becomes "menu".
TEST_F(StateDump, SectionsAddTheirKeys) {
    host::registerDumpSection("test", [](json& root) {
        root["scene"] = "menu";
        root["menu"] = {{"layer", 0}};
    });
    const json dump = host::buildStateDump(1);
    // The registration is not tied to the fixture and would reach into later dumps if left in
    // place.
    host::unregisterDumpSection("test");
    EXPECT_EQ(dump["scene"], "menu");
    EXPECT_EQ(dump["menu"]["layer"], 0);
    EXPECT_FALSE(host::buildStateDump(1).contains("menu"));
}
