// Watching a recorded game in the running program, through the platform method the high scores call:
// the list of games, a watch that plays in the game scene on a sandboxed store, and every way out (Escape, a
// click, the quit path) back on the menus with the real store as it was.
#include "Common/KeyCodes.h"
#include "Game/app/PlatformClasses.h"
#include "InProcessEngine.h"
#include "engine/platform/PlatformRegistry.h"
#include "host/common/InputRouter.h"
#include "host/common/replay/GameState.h"
#include "host/common/replay/ReplayHub.h"
#include "host/common/replay/ReplayMethods.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

extern char** environ;

namespace fs = std::filesystem;
using engine::PlatformRegistry;
using nlohmann::json;

namespace {

// A game recorded by the real program at the in-process frame's size, into `folder`; seeded, so its kills
// come where the watch looks for them.
void RecordGame(const testsupport::TempFolder& dir, const fs::path& folder) {
    std::ofstream(dir.file("game.txt")) << "200 tap 640 360\n400 tap 900 300\n460 tap 1000 400\n"
                                           "520 tap 1100 350\n700 tap 1000 300\n900 quit\n";
    std::vector<std::string> args{GF_GRAVEFIELD,
                                  "--headless",
                                  "--frames",
                                  "1000",
                                  "--start-stage",
                                  "1",
                                  "--record",
                                  "--seed",
                                  "5",
                                  "--script",
                                  dir.file("game.txt"),
                                  "--data-dir",
                                  dir.file("recorded"),
                                  "--assets",
                                  GF_RESOURCE_DIR};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    fs::create_directories(folder);
    for (const fs::directory_entry& f : fs::directory_iterator(fs::path(dir.file("recorded")) / "replays"))
        fs::copy_file(f.path(), folder / f.path().filename());
}

class ReplayWatch : public ::testing::Test {
protected:
    void SetUp() override {
        RecordGame(dir, dir.path() / "replays");
        hosttest::PrepareInProcessEngine(dir);
        app = hosttest::LaunchInProcessGame();
        router.setWindowSize(engine::Size(1280, 720), 1280, 720);
        hub = std::make_unique<host::replay::ReplayHub>(
            router, host::replay::ReplayHub::Config{dir.file("replays"), true, true, {}});
        host::replay::registerReplayMethods();
        // The player's own record, as saved: the quit path writes it again as it is.
        GameManager::Instance()->setBestScore(7);
        GameManager::Instance()->SaveUserDefault(true);
        before = engine::UserDefault::instance().entries();
    }
    void TearDown() override {
        hub.reset();
        hosttest::ShutDownInProcessGame(app);
        engine::Application::clearQuitRequest();
    }
    // What replayBestGames answers (the registry's string call comes with the high scores' panel).
    json BestGames() { return json::parse(hub->bestGamesJson()); }
    bool Watch(const std::string& id) {
        return PlatformRegistry::callStaticBooleanMethod(kAppClassName, "replayWatch",
                                                         "(Ljava/lang/String;)Z", {id});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            hub->deliver();
            const float dt = hub->step(1.0f / 60);
            engine::Director::instance().step(dt);
            hub->stepped(dt);
            router.closeIfRequested();
        }
    }
    int Scene() const { return GameManager::Instance()->GetRunningSceneId(); }
    bool StoreAsBefore() const {
        const auto& now = engine::UserDefault::instance().entries();
        if (now.size() != before.size()) return false;
        for (const auto& [key, value] : before) {
            auto it = now.find(key);
            if (it == now.end() || it->second.type != value.type || it->second.text != value.text)
                return false;
        }
        return true;
    }

    testsupport::TempFolder dir{"gf-watch"};
    std::unique_ptr<engine::Application> app;
    host::InputRouter router;
    std::unique_ptr<host::replay::ReplayHub> hub;
    std::map<std::string, engine::UserDefault::Value> before;
};

TEST_F(ReplayWatch, ListsTheGamesAndRefusesWhatItCannotWatch) {
    const json games = BestGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_GT(games[0]["score"].get<int>(), 0);
    EXPECT_EQ(games[0]["stage"], 1);
    EXPECT_EQ(games[0]["date"].get<std::string>().size(), 10u);
    EXPECT_FALSE(Watch("no-such-game"));
    EXPECT_FALSE(Watch("../replays/" + games[0]["id"].get<std::string>()));
    std::ofstream(dir.file("replays/20000101-000000.gfr")) << "GFRP damaged";
    EXPECT_FALSE(Watch("20000101-000000"));
    EXPECT_FALSE(hub->isWatching());
}

// Each way out, in the middle of the watched game.
TEST_F(ReplayWatch, PlaysInTheGameSceneAndLeavesTheStoreAsItWas) {
    const std::string id = BestGames()[0]["id"];
    struct Case {
        const char* what;
        std::function<void(host::InputRouter&)> leave;
    };
    const Case cases[] = {
        {"Escape", [](host::InputRouter& r) { r.keyDown(kKeyEscape); }},
        {"a click", [](host::InputRouter& r) { r.leftDown(640, 360); }},
        {"the quit path", [](host::InputRouter& r) { r.closeRequested(); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Watch(id)) << c.what;
        Frames(800);
        EXPECT_EQ(Scene(), SCENE_GAME) << c.what;
        EXPECT_GT(host::replay::currentScore(), 0) << c.what; // it has earned what a leak would keep
        EXPECT_TRUE(engine::UserDefault::isSandboxed()) << c.what;
        router.keyDown(kKeyR); // the player's input does not reach the watched game
        c.leave(router);
        Frames(2);
        EXPECT_FALSE(hub->isWatching()) << c.what;
        EXPECT_FALSE(engine::UserDefault::isSandboxed()) << c.what;
        EXPECT_EQ(Scene(), SCENE_MENU) << c.what;
        EXPECT_TRUE(StoreAsBefore()) << c.what;
        EXPECT_EQ(GameManager::Instance()->getBestScore(), 7) << c.what;
        engine::Application::clearQuitRequest();
    }
}

} // namespace
