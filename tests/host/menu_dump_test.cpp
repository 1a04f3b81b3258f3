// The dump's "menu" section, read from the real menu scene of a game launched in-process.
#include "Common/AppConfig.h"
#include "Common/MenuFocus.h"
#include "Common/MenuLayer.h"
#include "Common/MenuScene.h"
#include "Game/app/GameManager.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "host/desktop/AppFactory.h"
#include "host/desktop/PlatformMethods.h"
#include "host/devtools/StateDump.h"

#include "InProcessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using nlohmann::json;

namespace {

// Stands in for the main menu and the stage select with their dump getters set.
class DumpedMenu : public MenuLayer {
public:
    // Made the engine's way, as an autoreleased object, so a caller that wants to keep it must
    // hand it to an owner such as the scene.
    static DumpedMenu* create() { return engine::createAutoreleased<DumpedMenu>(); }
    void MenuCallback(engine::Ref*) override {}
    // The getters return plain public fields, so a test can change what the dump reads without
    // driving a real menu.
    int GetPanel() const override { return panel; }
    bool IsMusicsShown() const override { return musicsShown; }
    int GetMusicPage() const override { return musicPage; }
    int GetFocus() const override { return focus; }
    // The defaults describe a layer at rest; a focus of -1 differs from the 0 that the real start
    // menu reports.
    int panel = 0, musicPage = 0, focus = -1;
    bool musicsShown = false;
};

class MenuDumpTest : public ::testing::Test {
protected:
    // The engine is prepared with the test's folder before the game is launched, and the menu
    // scene is fetched last because it comes from the launched game's manager.
    void SetUp() override {
        hosttest::PrepareInProcessEngine(dir);
        app = hosttest::LaunchInProcessGame();
        menus = GameManager::Instance()->GetMenuScene();
    }
    void TearDown() override { hosttest::ShutDownInProcessGame(app); }
    // The real layer keeps its place in the scene under another tag; the stand-in takes its id.
    DumpedMenu* StandIn(int id) {
        menus->GetMenuLayer(id)->setTag(100 + id);
        DumpedMenu* layer = DumpedMenu::create();
        menus->AddMenuLayer(layer, id);
        return layer;
    }

    testsupport::TempFolder dir{"gf-menu-dump"};
    std::unique_ptr<engine::Application> app;
    // Borrowed from the running game, so it is not to be used after TearDown.
    MenuScene* menus = nullptr;
};

TEST_F(MenuDumpTest, ShowsTheStartMenuAtRest) {
    EXPECT_EQ(host::buildStateDump(1)["menu"], json({{"layer", MENU_LAYER_MAIN},
                                                     {"panel", 0},
                                                     {"musicsShown", false},
                                                     {"musicPage", 0},
                                                     {"focus", 0},
                                                     {"focusShown", false},
                                                     {"highscoreRows", 0},
                                                     {"highscoreWatch", 0},
                                                     {"highscoreNote", ""},
                                                     {"achievementPage", 0}}));
}

TEST_F(MenuDumpTest, ReadsThePanelFromTheMainMenuAndTheMusicFromTheStageSelect) {
    DumpedMenu* main = StandIn(MENU_LAYER_MAIN);
    DumpedMenu* stages = StandIn(MENU_LAYER_SELECT_STAGE);
    main->panel = 2;
    main->musicsShown = true; // not the main menu's to report
    // The stage select is the layer shown, yet the dump must say 2, the main menu's panel; a 5
    // would mean it was read from the shown layer.
    stages->panel = 5;
    stages->musicsShown = true;
    // The main menu's page stays 0, so the 1 in the dump can only come from the stage select.
    stages->musicPage = 1;
    main->focus = 1; // the shown layer's choice is the one reported
    stages->focus = 3;
    // A static setting rather than a layer's field; the test above expects focusShown to be false
    // without it.
    MenuFocus::SetShown(true);
    menus->ShowMenu(MENU_LAYER_SELECT_STAGE);
    EXPECT_EQ(host::buildStateDump(1)["menu"], json({{"layer", MENU_LAYER_SELECT_STAGE},
                                                     {"panel", 2},
                                                     {"musicsShown", true},
                                                     {"musicPage", 1},
                                                     {"focus", 3},
                                                     {"focusShown", true},
                                                     {"highscoreRows", 0},
                                                     {"highscoreWatch", 0},
                                                     {"highscoreNote", ""},
                                                     {"achievementPage", 0}}));
    // With -1 in place of a layer's id, the section is still written and reports -1 as its layer.
    menus->ShowMenu(-1);
    EXPECT_EQ(host::buildStateDump(1)["menu"]["layer"], -1);
}

} // namespace
