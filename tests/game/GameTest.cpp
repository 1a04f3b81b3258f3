#include "GameTest.h"

#include <sqlite3.h>

#include <cstdlib>

namespace gametest {

void GameTest::SetUp() {
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setStoreFile(StoreFile());
    engine::FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
    engine::FileUtils::instance().setSearchPaths({});
    // GF_TEST_CONTENT_SCALE=2 runs the tests on the art drawn at 2 (the picture tests run so once more).
    const char* scale = std::getenv("GF_TEST_CONTENT_SCALE");
    engine::TextureCache::instance().setContentScale(scale && std::atoi(scale) == 2 ? 2 : 1);
    auto backend = std::make_unique<engine::NullAudioEngine>();
    audioBackend = backend.get();
    engine::AudioEngine::install(std::move(backend));
    director.setFrameSize(engine::Size(1280, 720));
    director.setOutputSize(0, 0); // the frame's own shape unless a test shows it on another screen
    engine::AssetLog::reset();
    engine::PlatformRegistry::unregisterAll();
    engine::Application::clearQuitRequest();
    engine::Application::setLaunchSeedOverride(1234);
    app = std::make_unique<GameApp>(); // a fresh game, not launched yet
}

void GameTest::TearDown() {
    Shutdown();
    // The engine's caches outlive the game's shutdown and are kept for the next test: loading every picture
    // again would cost each test far more than all it checks.
    engine::Application::clearTargetPlatformOverride();
    engine::PlatformRegistry::unregisterAll();
}

void GameTest::Launch(int frames) {
    // SetUp has made the app for the first launch; it is missing only after a Shutdown.
    if (!app) app = std::make_unique<GameApp>();
    app->applicationDidFinishLaunching();
    Step(frames);
}

void GameTest::Shutdown() {
    app.reset(); // takes the director's scenes, the manager and the configuration, as the program's exit does
    engine::UserDefault::destroyInstance();
}

void GameTest::ForgetLoadedAssets() {
    engine::purgeCaches();
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        director.step(1.0f / 60.0f);
}

namespace {
struct Db {
    // Closed on leaving the scope. Statements must be finalized before that, as sqlite3_close
    // refuses a connection that still has one.
    explicit Db(const std::string& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK); }
    ~Db() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};
} // namespace

// The table must exist already: without it the prepare fails and the function returns with nothing
// written. The values are bound, so quotes in them need no escaping.
void GameTest::EditStore(const std::string& key, const std::string& type, const std::string& value) {
    Db store(StoreFile());
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(store.db,
                                 "INSERT OR REPLACE INTO user_default(key, type, value) VALUES(?, ?, ?)", -1,
                                 &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, type.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, value.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
}

std::string GameTest::ReadStore(const std::string& key) {
    Db store(StoreFile());
    sqlite3_stmt* statement = nullptr;
    // A store without the table reads like one without the key. A failed prepare leaves the
    // statement null, so there is nothing to finalize.
    if (sqlite3_prepare_v2(store.db, "SELECT value FROM user_default WHERE key = ?", -1, &statement,
                           nullptr) != SQLITE_OK)
        return "";
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return value;
}

std::string SoundName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Adds up the paths that share a bare name: 2 loads of "a/tap.wav" and 1 of "b/tap.ogg" count as 3
// for "tap".
int GameTest::PreloadCount(const std::string& name) const {
    int count = 0;
    for (const auto& [path, n] : audioBackend->getPreloaded())
        if (SoundName(path) == name) count += n;
    return count;
}

int GameTest::PlayCount(const std::string& name) const {
    int count = 0;
    for (const auto& [path, n] : audioBackend->getPlayed())
        if (SoundName(path) == name) count += n;
    return count;
}

std::string GameTest::MusicName() const {
    const std::string& path = audioBackend->getMusicPath();
    return path.empty() ? "" : SoundName(path);
}

} // namespace gametest
