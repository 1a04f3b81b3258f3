// The menus' part of the state dump: the shown menu layer, the main menu's panel, the stage select's music
// list, and the choice of the keys and the pad in the shown layer.
#include "Common/MenuFocus.h"
#include "Common/MenuLayer.h"
#include "Common/MenuScene.h"
#include "Game/app/GameManager.h"
#include "host/desktop/DumpSections.h"

namespace {

using nlohmann::json;

const host::DumpSectionRegistrar menuSection("menu", [](json& root) {
    GameManager* m = GameManager::Singleton;
    MenuScene* menus = m ? m->GetMenuScene() : nullptr;
    if (!menus) return;
    const MenuLayer* main = menus->GetMenuLayer(MENU_LAYER_MAIN);
    const MenuLayer* stages = menus->GetMenuLayer(MENU_LAYER_SELECT_STAGE);
    const MenuLayer* shown = menus->GetMenuLayer(menus->GetCurrentMenu());
    root["menu"] = {{"layer", menus->GetCurrentMenu()},
                    {"panel", main ? main->GetPanel() : 0},
                    {"musicsShown", stages ? stages->IsMusicsShown() : false},
                    {"musicPage", stages ? stages->GetMusicPage() : 0},
                    {"focus", shown ? shown->GetFocus() : -1},
                    {"focusShown", MenuFocus::IsShown()}};
});

} // namespace
