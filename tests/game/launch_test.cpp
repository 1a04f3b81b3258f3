/*
 * Takes the whole application through its life: launch on each platform, the loading picture, the
 * hand-over to the menus, background and foreground, shutdown with a relaunch, and quitting.
 * Launch(0) stops before the first frame, Launch(1) after the loading picture is drawn, and
 * Launch() returns with the menus running, so a case picks the moment it wants to look at. The
 * director, search paths and platform registry outlive one application, which is why cases plant
 * stale values or clear records before they act. QuitTest launches in its setup and holds progress
 * in memory that a quit has to store.
 */
#include "GameTest.h"

#include "Common/GameScene.h"
#include "Common/LoadingScene.h"
#include "Common/MenuLayer.h"
#include "Common/MenuScene.h"
#include "Common/platform/AdManager.h"
#include "Common/platform/SocialGamingManager.h"
#include "Common/platform/URLHelper.h"
#include "Game/InGameUILayer.h"
#include "Game/play/PlayLayer.h"

#include <vector>

namespace gametest {
namespace {

using engine::TargetPlatform;
using Paths = std::vector<std::string>;

const Paths kDesktopPaths = {"desktop/graphics", "desktop/sounds", "desktop/music", "desktop/levels"};

class LaunchTest : public GameTest {};

TEST_F(LaunchTest, SearchPathsFollowThePlatform) {
    const std::pair<TargetPlatform, Paths> cases[] = {
        {TargetPlatform::Linux, kDesktopPaths}, {TargetPlatform::Windows, kDesktopPaths},
        {TargetPlatform::Android, {}},          {TargetPlatform::MacOS, {}},
        {TargetPlatform::IPhone, {}},           {TargetPlatform::Other, {}},
    };
    for (const auto& [platform, paths] : cases) {
        // A leftover path shows that launch replaces the list and does not append to it, also
        // where the new list is empty.
        engine::FileUtils::instance().setSearchPaths({"left/over"});
        engine::Application::setTargetPlatformOverride(platform);
        app = std::make_unique<GameApp>();
        app->applicationDidFinishLaunching();
        EXPECT_EQ(engine::FileUtils::instance().getSearchPaths(), paths) << int(platform);
        Shutdown();
    }
}

TEST_F(LaunchTest, AndroidLooksUpFilesAtTheResourceRoot) {
    engine::Application::setTargetPlatformOverride(TargetPlatform::Android);
    app = std::make_unique<GameApp>();
    app->applicationDidFinishLaunching();
    EXPECT_EQ(engine::FileUtils::instance().fullPathForFilename("loading.pvr"), "loading.pvr")
        << "the picture lives under desktop/graphics, which Android does not search";
}

TEST_F(LaunchTest, ConfiguresTheEngineAndTheBuild) {
    // A wrong interval first, so that the 1/60 s below can only come from the launch.
    director.setAnimationInterval(1.0);
    Launch(0);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 0.016666666666666666);
    AppConfig* config = AppConfig::Instance();
    EXPECT_EQ(config->getGameID(), 4);
    EXPECT_EQ(config->getAppClassName(), "com/kestrune/gravefield/samsung/GraveField");
    EXPECT_EQ(config->getAdMobHelperClassName(), "com/kestrune/gravefield/samsung/AdMobHelper");
    // Everything else keeps its default: no banner, no interstitials, no house ads.
    EXPECT_FALSE(config->getEnableHouseAds());
    EXPECT_FALSE(config->getEnableAds());
    EXPECT_FALSE(config->getEnableInterstitialAds());
    EXPECT_FALSE(config->getAdBannerOnBottom());
    EXPECT_FALSE(config->getLoadOnlyPortraitAdBanners());
    EXPECT_TRUE(config->getLoadOnlyLandscapeAdBanners());
    EXPECT_EQ(config->getAdProviders(), "");
    EXPECT_EQ(config->getAdMobPublisherID(), "");
    EXPECT_EQ(config->getAdMobFirstAdDelay(), 0);
    EXPECT_EQ(config->getAdMobRefreshRate(), 60);
    EXPECT_FALSE(config->getAdMobTestMode());
    EXPECT_EQ(config->getAdMobParentNode(), nullptr);
    EXPECT_EQ(manager()->GetHouseAdLayer(), nullptr);
    EXPECT_EQ(GameApp::sharedGameApp(), app.get());
    EXPECT_EQ(GameApp::sharedGameManager(), manager());
}

TEST_F(LaunchTest, SeedsTheRandomGeneratorWithTheLaunchSeed) {
    Launch(0);
    const long first = lrand48();
    Shutdown();
    // Knocks the process-wide generator off its sequence, so an equal first number means that the
    // second launch seeded it again with the same value.
    srand48(99);
    Launch(0);
    EXPECT_EQ(lrand48(), first);
}

TEST_F(LaunchTest, LoadingPictureFirstThenEverythingLoadsAndTheMenusRun) {
    ForgetLoadedAssets(); // so that the launch itself must load every sheet it uses
    Launch(1);
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_LOADING);
    EXPECT_FALSE(manager()->IsInitialized()) << "loading starts only after the picture was drawn";
    EXPECT_GT(director.getDrawList().quadCount(), 0u);
    EXPECT_EQ(manager()->GetMenuScene(), nullptr);

    // One frame does all of the loading and then switches to the menus; the checks below see the
    // state right after it.
    Step();
    EXPECT_TRUE(manager()->IsInitialized());
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    EXPECT_EQ(manager()->GetLoadingScene()->getChildren().size(), 0u) << "the picture is dropped on exit";

    MenuScene* menus = manager()->GetMenuScene();
    EXPECT_EQ(menus->GetCurrentMenu(), MENU_LAYER_MAIN);
    EXPECT_TRUE(menus->GetMenuLayer(MENU_LAYER_MAIN)->isVisible());
    EXPECT_FALSE(menus->GetMenuLayer(MENU_LAYER_SELECT_STAGE)->isVisible());

    GameScene* game = manager()->GetGameScene();
    // The game scene is built during loading, though the menus run. The cast gives null for a
    // missing tag as well as for a wrong type, so both pointers are asserted before use.
    auto* ui = dynamic_cast<InGameUILayer*>(game->getChildByTag(GAME_LAYER_UI));
    auto* play = dynamic_cast<PlayLayer*>(game->getChildByTag(GAME_LAYER_PLAY));
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(ui->getZOrder(), 1);
    EXPECT_EQ(play->getZOrder(), 0);
    EXPECT_FALSE(ui->isVisible());
    EXPECT_FALSE(play->isVisible());
    EXPECT_EQ(game->getChildren().front(), play) << "the playfield draws below the UI layer";

    EXPECT_NE(engine::SpriteFrameCache::instance().findSpriteFrame("hud_pause.psd"), nullptr);
    EXPECT_EQ(MusicName(), "music_menu");
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    // 37 different effects; the loop checks that none was preloaded twice.
    EXPECT_EQ(audio().getPreloaded().size(), 37u);
    for (const auto& [path, count] : audio().getPreloaded())
        EXPECT_EQ(count, 1) << path;
    EXPECT_EQ(PreloadCount("grenade_explode"), 1);
    EXPECT_EQ(audio().getMusicHistory().size(), 1u) << "music is never preloaded";
    EXPECT_EQ(engine::AssetLog::missing(), std::vector<std::string>{});
}

TEST_F(LaunchTest, SecondInitChangesNothing) {
    Launch();
    MenuScene* menus = manager()->GetMenuScene();
    GameScene* game = manager()->GetGameScene();
    // A value that a second load of the stored progress would overwrite. Together with the
    // unchanged scene pointers and the empty audio record it shows that a repeated Init leaves
    // everything alone but still returns true.
    manager()->bestScore = 321;
    audio().clearRecord();
    EXPECT_TRUE(manager()->Init());
    EXPECT_EQ(manager()->GetMenuScene(), menus);
    EXPECT_EQ(manager()->GetGameScene(), game);
    EXPECT_EQ(manager()->bestScore, 321);
    EXPECT_TRUE(audio().getCalls().empty());
}

TEST_F(LaunchTest, BackgroundStopsTheLoopAndForegroundRestartsTheMenuMusic) {
    Launch();
    app->applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getCalls().back().verb, "pauseAllEffects");

    // Cleared so that the calls checked next come from the return to the foreground alone.
    audio().clearRecord();
    app->applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(MusicName(), "music_menu");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getCalls().back().verb, "resumeAllEffects");
}

// The program's exit and a test's Shutdown are the same: the application takes the game with it.
TEST_F(LaunchTest, ShutdownTakesTheGameAndNothingBringsItBack) {
    Launch();
    // The shutdown is to hit a running game with a text still on screen, not just idle menus.
    manager()->GetGameScene()->ActivateGameLayer(GAME_LAYER_PLAY);
    manager()->RunSceneWithId(SCENE_GAME);
    Step();
    ASSERT_NE(manager()->CreateTextMessage("+50", engine::Vec2(300, 300), 5, manager()->GetPlayLayer(), 90),
              nullptr);
    // Retained so that the scenes outlive the shutdown and their counts can still be read: a count
    // of 1 means that the game has let go of them. The release in the loop below then destroys
    // them with no manager left, and the null checks come after it so that a manager brought back
    // by a destructor would show.
    std::vector<engine::Ref*> kept = {manager()->GetLoadingScene(), manager()->GetMenuScene(),
                                      manager()->GetGameScene()};
    for (engine::Ref* scene : kept)
        scene->retain();
    Shutdown();
    for (engine::Ref* scene : kept) {
        EXPECT_EQ(scene->getReferenceCount(), 1u) << "only this test still holds it";
        scene->release();
    }
    EXPECT_EQ(GameManager::InstanceOrNull(), nullptr) << "no new manager after shutdown";
    EXPECT_EQ(GameManagerBase::InstanceOrNull(), nullptr);
    EXPECT_EQ(AppConfig::InstanceOrNull(), nullptr);
    EXPECT_EQ(SocialGamingManager::InstanceOrNull(), nullptr);
    EXPECT_EQ(AdManager::InstanceOrNull(), nullptr);
    EXPECT_EQ(URLHelper::InstanceOrNull(), nullptr);
    EXPECT_EQ(GameApp::sharedGameApp(), nullptr);
    EXPECT_EQ(director.getRunningScene(), nullptr);

    Launch(); // a new application starts over
    ASSERT_NE(manager(), nullptr);
    EXPECT_TRUE(manager()->IsInitialized());
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    EXPECT_EQ(AppConfig::Instance()->getGameID(), 4);
}

// A node whose going asks for the manager, as a destructor must not.
class AsksForTheManagerAsItGoes : public engine::Node {
public:
    ~AsksForTheManagerAsItGoes() override { GameManager::Instance()->GetRunningSceneId(); }
};

// Outside the game's lifetime the accessors stop the program in every build, naming the caller's place and
// its situation; the guarded ones answer null.
TEST_F(LaunchTest, AskingForTheGameOutsideItsLifetimeStopsTheProgramNamingTheCaller) {
    // The statement that dies runs in a child process, which this style starts afresh instead of
    // only forking. The test's own process is untouched by it and goes on to the next check.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Shutdown();
    EXPECT_DEATH(GameManager::Instance(),
                 "launch_test.cpp:[0-9]+: GameManager::Instance\\(\\) asked for after the game shut down");
    EXPECT_DEATH(GameManagerBase::Instance(),
                 "launch_test.cpp:[0-9]+: GameManagerBase::Instance\\(\\) asked for after");
    EXPECT_DEATH(AppConfig::Instance(), "launch_test.cpp:[0-9]+: AppConfig::Instance\\(\\) asked for after");
    EXPECT_DEATH(SocialGamingManager::Instance(), "SocialGamingManager::Instance\\(\\) asked for after");
    EXPECT_DEATH(AdManager::Instance(), "AdManager::Instance\\(\\) asked for after");
    EXPECT_DEATH(URLHelper::Instance(), "URLHelper::Instance\\(\\) asked for after");
    // sharedGameManager asks for the manager itself, so the place named is in GameApp.cpp and not
    // here.
    EXPECT_DEATH(GameApp::sharedGameManager(),
                 "GameApp.cpp:[0-9]+: GameManager::Instance\\(\\) asked for after");

    Launch();
    engine::Node* node = engine::createAutoreleased<AsksForTheManagerAsItGoes>();
    manager()->GetMenuScene()->addChild(node);
    // This shutdown happens in the child process alone. Here the menu scene still holds the node
    // and the game runs on, so the node has to be taken out by hand before the real shutdown.
    EXPECT_DEATH(Shutdown(),
                 "launch_test.cpp:[0-9]+: GameManager::Instance\\(\\) asked for while the game shuts down");
    node->removeFromParentAndCleanup(true); // here the game is still there for it
}

class QuitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch();
        // Set in memory only; finding these values in the store later shows that the quit saved
        // them.
        manager()->bestScore = 4321;
        manager()->savegameWave = 6;
    }
    // The same class name that AppConfig reports after launch; platform methods are registered by
    // class, method name and signature.
    const std::string appClass = "com/kestrune/gravefield/samsung/GraveField";
};

TEST_F(QuitTest, WithoutAPlatformMethodProgressIsStillSavedAndFlushed) {
    app->QuitApplication();
    EXPECT_EQ(ReadStore("BestScore"), "4321");
    EXPECT_EQ(ReadStore("SavegameWave"), "6");
    EXPECT_EQ(ReadStore("ImpSC").size(), 40u);
    // QuitApplication leaves the ending to the platform method, so with none registered the run
    // goes on.
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

TEST_F(QuitTest, PlatformQuitsOnlyAfterTheFlush) {
    // Filled from inside the platform method. Reading the store after QuitApplication returned
    // could not tell whether the save came before or after the request.
    std::string bestScoreWhenAsked;
    engine::PlatformRegistry::registerMethod(appClass, "quitApplication", "()V",
                                             [&](const engine::PlatformArgs&) {
                                                 bestScoreWhenAsked = ReadStore("BestScore");
                                                 engine::Application::requestQuit();
                                                 return engine::PlatformValue{};
                                             });
    app->QuitApplication();
    EXPECT_EQ(bestScoreWhenAsked, "4321");
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(QuitTest, ClosingTheWindowSavesAndEndsTheRunWithOrWithoutThePlatformMethod) {
    for (bool registered : {false, true}) {
        // The quit request and the registered methods outlast a turn of the loop and would decide
        // the next result.
        engine::Application::clearQuitRequest();
        engine::PlatformRegistry::unregisterAll();
        int calls = 0;
        if (registered)
            engine::PlatformRegistry::registerMethod(appClass, "quitApplication", "()V",
                                                     [&](const engine::PlatformArgs&) {
                                                         ++calls;
                                                         engine::Application::requestQuit();
                                                         return engine::PlatformValue{};
                                                     });
        // A different score each turn, so the second check cannot be met by what the first one
        // stored.
        manager()->bestScore = registered ? 11 : 22;
        // Unlike QuitApplication, this ends the run even without a platform method.
        app->applicationQuitRequested();
        EXPECT_EQ(ReadStore("BestScore"), registered ? "11" : "22");
        EXPECT_TRUE(engine::Application::isQuitRequested());
        EXPECT_EQ(calls, registered ? 1 : 0);
    }
}

} // namespace
} // namespace gametest
