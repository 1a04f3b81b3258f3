/*
 * Checks which layers hear of an input, a resize, a closed house ad or a move to the background,
 * depending on the scene that runs, and what a scene change does to the visible layers. Probe
 * layers stand in the real scenes and append "name.event" to one shared log. For each of the
 * loading, menu and game scenes, RoutingTest launches a new game, brings that scene to run, clears
 * the log, sends one event and compares the log, order included. The GameTest cases after it use
 * the game's own layers and look at their scale, visibility and pause state instead.
 */
#include "GameTest.h"

#include "Common/GameLayer.h"
#include "Common/GameScene.h"
#include "Common/HouseAdLayer.h"
#include "Common/MenuLayer.h"
#include "Common/MenuScene.h"
#include "Game/play/PlayLayer.h"

#include <functional>
#include <vector>

namespace gametest {
namespace {

using Log = std::vector<std::string>;

// Layers that write down which of their handlers ran.
template <class Base> class Probe : public Base {
public:
    // The input handlers stop here and do not call Base, so an event leaves a note but has no
    // effect that could cause further notes.
    void OnKeyDown(unsigned short) override { Note("key"); }
    void OnKeyUp(unsigned short) override { Note("keyup"); }
    void OnMouseMoved(int, int) override { Note("move"); }
    void OnGamepadButtonDown(EGamepadInputIdentifier) override { Note("pad"); }
    void OnGamepadButtonUp(EGamepadInputIdentifier) override { Note("padup"); }
    void OnGamepadJoystick(EGamepadInputIdentifier, engine::Vec2) override { Note("stick"); }
    // Unlike the input handlers, this one and the resolution handler pass the call on, so that the
    // layer's own state still follows.
    void OnCloseHouseAd() override {
        Note("closead");
        Base::OnCloseHouseAd();
    }
    void OnScreenResolutionChanged(float w, float h) override {
        Note("resolution");
        Base::OnScreenResolutionChanged(w, h);
    }

    std::string name;
    // Not owned. It is null until create() sets it and Note() does not check it, so no handler may
    // run before that; the log must also outlive the probe.
    Log* log = nullptr;

protected:
    // Gives entries such as "g0.key", the form used in the expected lists.
    void Note(const char* event) { log->push_back(name + "." + event); }
};

// Adds the handlers that only the game layers are expected to receive: the right mouse button and
// the move to the background.
class ProbeGameLayer : public Probe<GameLayer> {
public:
    // The probe is autoreleased, so the caller hands it to a scene and never deletes it.
    static ProbeGameLayer* create(std::string name, Log* log) {
        auto* probe = engine::createAutoreleased<ProbeGameLayer>();
        probe->name = std::move(name);
        probe->log = log;
        return probe;
    }
    void OnMouseRightDown(int, int) override { Note("rdown"); }
    void OnMouseRightUp(int, int) override { Note("rup"); }
    void OnApplicationEnterBackground() override { Note("background"); }
};

class ProbeMenuLayer : public Probe<MenuLayer> {
public:
    static ProbeMenuLayer* create(std::string name, Log* log) {
        auto* probe = engine::createAutoreleased<ProbeMenuLayer>();
        probe->name = std::move(name);
        probe->log = log;
        return probe;
    }
    // No menu item is pressed in these tests, so there is nothing to do.
    void MenuCallback(engine::Ref*) override {}
};

enum class Running { Loading, Menu, Game };

struct RouteCase {
    const char* name;
    // Sends exactly one event. Most cases use the app they are given; HouseAdClosed goes through
    // the GameManager instead.
    std::function<void(GameApp&)> send;
    // The expected notes for each running scene, in the order in which the layers are called. An
    // empty list means that no probe may hear of the event.
    Log loading, menu, game;
};
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutingTest : public GameTest, public ::testing::WithParamInterface<RouteCase> {
protected:
    // The scenes exist while the loading scene still runs: as inside the loading scene's one update.
    void BuildWithProbes() {
        // Stops while the loading scene still runs; the plain Launch() of the later tests goes on
        // to the menus.
        Launch(1);
        manager()->Init();
        GameScene* game = manager()->GetGameScene();
        // The last argument is the number that ActivateGameLayer takes. g0 has 7 and g1 has 5, yet
        // g0 is called first, so the order does not follow these numbers. Number 6 is never
        // activated: "hidden" must get no input but must still be resized.
        game->AddGameLayer(ProbeGameLayer::create("g0", &log), -1, 7);
        game->AddGameLayer(ProbeGameLayer::create("g1", &log), 5, 5);
        game->AddGameLayer(ProbeGameLayer::create("hidden", &log), 6, 6);
        game->ActivateGameLayer(7);
        game->ActivateGameLayer(5);
        MenuScene* menus = manager()->GetMenuScene();
        // Run() shows menu 5, so m1 is the menu on screen and m2 stays in the background.
        menus->AddMenuLayer(ProbeMenuLayer::create("m1", &log), 5);
        menus->AddMenuLayer(ProbeMenuLayer::create("m2", &log), 6);
    }
    // Expects BuildWithProbes() to have run just before, with the loading scene still on.
    void Run(Running running) {
        if (running == Running::Loading) return;
        Step(); // the loading scene hands over to the menus
        if (running == Running::Menu) {
            manager()->GetMenuScene()->ShowMenu(5);
        } else {
            manager()->RunSceneWithId(SCENE_GAME);
            // The change of scene needs a frame; an event sent before it could still go to the
            // menus.
            Step();
        }
    }
    // Every probe of the fixture writes here, so one comparison checks both who was called and in
    // which order.
    Log log;
};

TEST_P(RoutingTest, ReachesTheLayersOfTheRunningScene) {
    const RouteCase& c = GetParam();
    for (auto [running, expected] : {std::pair{Running::Loading, c.loading}, std::pair{Running::Menu, c.menu},
                                     std::pair{Running::Game, c.game}}) {
        log.clear();
        BuildWithProbes();
        Run(running);
        // Drops whatever the launch and the scene changes made the probes note, so that only the
        // event sent below counts.
        log.clear();
        c.send(*app);
        EXPECT_EQ(log, expected) << "scene " << int(running);
        // Each scene gets a game of its own; the next round launches again and adds new probes.
        Shutdown();
    }
}

// The same list for all three scenes: a resize goes to the menus first and then to the game
// layers, shown or not, so that a layer already fits the screen when it appears later.
const Log kEveryLayerResized = {"m1.resolution", "m2.resolution", "g0.resolution", "g1.resolution",
                                "hidden.resolution"};

// The lists stand in the order loading, menu, game. Keys and gamepad go to the shown menu m1 only,
// but a mouse move reaches m2 as well. In the game scene both active layers get each event.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RoutingTest,
    ::testing::Values(RouteCase{"KeyDown",
                                [](GameApp& a) { a.getDesktopInputListener()->onKeyDown(32); },
                                {},
                                {"m1.key"},
                                {"g0.key", "g1.key"}},
                      RouteCase{"KeyUp",
                                [](GameApp& a) { a.getDesktopInputListener()->onKeyUp(32); },
                                {},
                                {"m1.keyup"},
                                {"g0.keyup", "g1.keyup"}},
                      RouteCase{"MouseMoved",
                                [](GameApp& a) { a.getDesktopInputListener()->onMouseMoved(5, 6); },
                                {},
                                {"m1.move", "m2.move"},
                                {"g0.move", "g1.move"}},
                      RouteCase{"MouseRightDown",
                                [](GameApp& a) { a.getDesktopInputListener()->onMouseRightDown(5, 6); },
                                {},
                                {},
                                {"g0.rdown", "g1.rdown"}},
                      RouteCase{"MouseRightUp",
                                [](GameApp& a) { a.getDesktopInputListener()->onMouseRightUp(5, 6); },
                                {},
                                {},
                                {"g0.rup", "g1.rup"}},
                      RouteCase{"GamepadDown",
                                [](GameApp& a) { a.OnGamepadButtonDown(GAMEPAD_BUTTON_A); },
                                {},
                                {"m1.pad"},
                                {"g0.pad", "g1.pad"}},
                      RouteCase{"GamepadUp",
                                [](GameApp& a) { a.OnGamepadButtonUp(GAMEPAD_BUTTON_A); },
                                {},
                                {"m1.padup"},
                                {"g0.padup", "g1.padup"}},
                      RouteCase{"Joystick",
                                [](GameApp& a) {
                                    // The direction does not matter here, as the probe notes only
                                    // that the call came.
                                    a.OnGamepadJoystick(GAMEPAD_STICK_LEFT, {1, 0});
                                },
                                {},
                                {"m1.stick"},
                                {"g0.stick", "g1.stick"}},
                      RouteCase{"HouseAdClosed",
                                [](GameApp&) { GameManager::Instance()->OnCloseHouseAd(); },
                                {},
                                {"m1.closead"},
                                {"g0.closead", "g1.closead"}},
                      RouteCase{"Background",
                                [](GameApp& a) { a.applicationDidEnterBackground(); },
                                {},
                                {},
                                {"g0.background", "g1.background"}},
                      RouteCase{
                          "Fullscreen",
                          [](GameApp& a) { a.getDesktopInputListener()->onFullscreenStateChanged(true); },
                          kEveryLayerResized, kEveryLayerResized, kEveryLayerResized}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, AFullscreenChangeDuringTheMenusRescalesTheHiddenGameLayers) {
    Launch();
    GameScene* game = manager()->GetGameScene();
    engine::Node* play = game->getChildByTag(GAME_LAYER_PLAY);
    engine::Node* ui = game->getChildByTag(GAME_LAYER_UI);
    engine::Node* mainMenu = manager()->GetMenuScene()->GetMenuLayer(MENU_LAYER_SELECT_STAGE);
    // The scale is the frame's height over the design height of 768: 720 / 768 = 0.9375, and after
    // the change below 1080 / 768 = 1.40625.
    EXPECT_FLOAT_EQ(play->getScale(), 0.9375f);
    // The new size must be in place before the app is told, because the layers work out their
    // scale from it.
    director.setFrameSize(engine::Size(1920, 1080));
    app->OnFullscreenStateChanged(true);
    for (engine::Node* layer : {play, ui, mainMenu})
        EXPECT_FLOAT_EQ(layer->getScale(), 1.40625f);
    // Rescaling a hidden layer must not bring it on screen.
    EXPECT_FALSE(play->isVisible());
}

TEST_F(GameTest, LeavingTheGameSceneDeactivatesItsVisibleLayers) {
    Launch();
    GameScene* game = manager()->GetGameScene();
    game->ActivateGameLayer(GAME_LAYER_PLAY);
    game->ActivateGameLayer(42); // no such layer: nothing happens
    manager()->RunSceneWithId(SCENE_GAME);
    // Scene changes take effect in the next step, so each request is followed by one before
    // visibility is checked.
    Step();
    EXPECT_TRUE(game->getChildByTag(GAME_LAYER_PLAY)->isVisible());
    manager()->RunSceneWithId(SCENE_MENU);
    Step();
    EXPECT_FALSE(game->getChildByTag(GAME_LAYER_PLAY)->isVisible());
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
}

TEST_F(GameTest, HouseAdPanelAttachesToTheRunningSceneAndItsClosingReachesTheLayers) {
    // Has to come before Launch: the panel is made during the start, and without this setting
    // GetHouseAdLayer() gives null, as the last test shows.
    AppConfig::Instance()->setEnableHouseAds(true);
    Launch();
    HouseAdLayer* panel = manager()->GetHouseAdLayer();
    ASSERT_NE(panel, nullptr);
    GameScene* game = manager()->GetGameScene();
    game->ActivateGameLayer(GAME_LAYER_PLAY);
    manager()->RunSceneWithId(SCENE_GAME);
    Step();
    auto* play = dynamic_cast<PlayLayer*>(game->getChildByTag(GAME_LAYER_PLAY));
    // Shows that the game runs before the ad, so the pause seen below comes from the ad.
    EXPECT_FALSE(play->IsGamePaused());

    play->ShowHouseAd(95);
    play->ShowHouseAd(95); // asked twice: still attached once
    EXPECT_EQ(panel->getParent(), game);
    EXPECT_EQ(panel->getZOrder(), 95);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(play->IsHouseAdShowing());
    EXPECT_TRUE(play->IsGamePaused());

    // Goes through the manager and not the play layer. For the pause to end, the closing has to
    // find its way to that layer through the running scene.
    manager()->HideHouseAd();
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(play->IsHouseAdShowing());
    EXPECT_FALSE(play->IsGamePaused());
}

// House ads are not switched on here, so there is no panel. Both calls must cope with that and
// leave the menus running.
TEST_F(GameTest, WithoutTheHouseAdPanelShowingAndHidingDoNothing) {
    Launch();
    manager()->ShowHouseAd(95);
    manager()->HideHouseAd();
    EXPECT_EQ(manager()->GetHouseAdLayer(), nullptr);
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
}

} // namespace
} // namespace gametest
