// The menus' part of the state dump: the shown menu layer, the main menu's panel with what its high scores
// and achievements show, the stage select's music list, and the choice of the keys and the pad in the shown
// layer.
#include "Common/MenuFocus.h"
#include "Common/MenuLayer.h"
#include "Common/MenuScene.h"
#include "Game/app/GameManager.h"
#include "Game/menus/MainMenuLayer.h"
#include "host/devtools/dump/GameSections.h"

namespace {

using nlohmann::json;

} // namespace

void host::dump::Menu(nlohmann::json& root) {
    GameManager* m = GameManager::InstanceOrNull();
    MenuScene* menus = m ? m->GetMenuScene() : nullptr;
    if (!menus) return;
    const MenuLayer* main = menus->GetMenuLayer(MENU_LAYER_MAIN);
    const MenuLayer* stages = menus->GetMenuLayer(MENU_LAYER_SELECT_STAGE);
    const MenuLayer* shown = menus->GetMenuLayer(menus->GetCurrentMenu());
    const auto* mainMenu = dynamic_cast<const MainMenuLayer*>(main);
    root["menu"] = {{"layer", menus->GetCurrentMenu()},
                    {"panel", main ? main->GetPanel() : 0},
                    {"musicsShown", stages ? stages->IsMusicsShown() : false},
                    {"musicPage", stages ? stages->GetMusicPage() : 0},
                    {"focus", shown ? shown->GetFocus() : -1},
                    {"focusShown", MenuFocus::IsShown()},
                    {"highscoreRows", mainMenu ? mainMenu->highscores.GetRowCount() : 0},
                    {"highscoreWatch", mainMenu ? mainMenu->highscores.GetWatchCount() : 0},
                    {"highscoreNote", mainMenu ? mainMenu->highscores.GetNote() : ""},
                    {"achievementPage", mainMenu ? mainMenu->achievements.GetPage() : 0}};
}
