// What the page's tests read of the game (scripts/test-web calls gf_probe through the DevTools protocol):
// the scene, the menus with the keys' choice and PLAY's wait for the rest of the game, the play layer's
// state with its zombies, HUD buttons and crosshair in frame pixels (y up), the view (frame, output, what of
// the design area shows), the system arrow, the gamepads, the store, the missing assets, the sounds played
// with the music's file and the store's syncs. A person's view, in numbers, under the state dump's names.
// And the progress hash as the game computes it, for the test to hold against another SHA-1.
#include "Common/HashString.h"
#include "Common/MenuFocus.h"
#include "Common/MenuItem.h"
#include "Common/MenuLayer.h"
#include "Common/MenuScene.h"
#include "Common/SceneNames.h"
#include "Common/TextButton.h"
#include "Common/platform/PlatformMethods.h"
#include "Game/app/GameManager.h"
#include "Game/app/PlatformClasses.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "engine/core/Director.h"
#include "engine/resources/AssetLog.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "host/common/services/LocalGameServices.h"
#include "host/web/WebAudio.h"
#include "host/web/WebCursor.h"
#include "host/web/WebHost.h"
#include "host/web/WebPage.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

// A node's box in frame pixels: its content's corners through its transform to the world.
json FrameBox(engine::Node* node) {
    // A missing or hidden node gives JSON null, which a reader can tell from a box of zero size.
    if (!node || !node->isVisible()) return nullptr;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // A flipped node's corners arrive swapped, so each side is chosen by comparison: x values of
    // 300 and 200 give left 200 and right 300.
    return {{"left", std::min(a.x, b.x)},
            {"bottom", std::min(a.y, b.y)},
            {"right", std::max(a.x, b.x)},
            {"top", std::max(a.y, b.y)}};
}

json Zombies(PlayLayer& layer, const PlayPools& pools) {
    json zombies = json::array();
    // Only the pool's active list is walked, so zombies waiting for reuse do not appear. An empty
    // list gives [], not null.
    for (auto it = pools.Get<Zombie>().activeList.GetHead(); it; it = it->next) {
        Zombie* z = it->value;
        // Zombie positions are in the layer's own space; this takes them to the space FrameBox
        // reports in, so "x" and "y" can be compared with "box".
        const engine::Vec2 at = layer.convertToWorldSpace(z->GetPosition());
        zombies.push_back({{"state", int(z->state)},
                           {"box", FrameBox(z->GetBaseSprite())},
                           {"x", at.x},
                           {"y", at.y},
                           {"hitPoints", z->hitPoints}});
    }
    return zombies;
}

// Collects the play state from one View() of the layer. Enum states go out as plain integers, so a
// reader has to keep to the enums' order. Buttons go through FrameBox and can be null, while the
// crosshair keeps its position even when it is not shown.
json Play(PlayLayer& layer) {
    const PlayLayerView v = layer.View();
    json play = {{"state", int(v.session.playState)},
                 {"stage", v.session.currentStage},
                 {"wave", v.counters.wave},
                 {"score", v.counters.score},
                 {"kills", v.counters.kills},
                 {"paused", layer.IsGamePaused()},
                 {"tutorial", v.session.showingTutorial || v.session.showingGrenadeTutorial},
                 {"tutorialDelay", v.session.tutorialDelay},
                 {"zombies", Zombies(layer, v.pools)},
                 {"pauseButton", FrameBox(v.hud.pauseButton)},
                 {"grenadeIcon", FrameBox(v.hud.grenadeIcon)},
                 {"crosshair",
                  {{"visible", v.crosshair.IsShown()},
                   {"x", v.crosshair.GetPosition().x},
                   {"y", v.crosshair.GetPosition().y}}},
                 {"pauseFocus", v.pauseFocus.GetIndex()}};
    // Without a player the key is left out altogether, unlike the buttons, which stay as null.
    if (v.player)
        play["player"] = {
            {"state", int(v.player->state)}, {"lives", v.player->lives}, {"shells", v.player->shells}};
    return play;
}

// Passes on each entry's text and not a typed value, so a reader converts numbers itself.
json Store() {
    json store = json::object();
    for (const auto& [key, value] : engine::UserDefault::instance().entries())
        store[key] = value.text;
    return store;
}

json View() {
    const engine::Director& director = engine::Director::instance();
    const engine::Letterbox box = director.getLetterbox();
    json view = {
        {"frame", {{"width", director.getFrameSize().width}, {"height", director.getFrameSize().height}}},
        {"output", {{"width", box.outputWidth}, {"height", box.outputHeight}}},
        {"alignment", {{"x", director.getViewAlignment().x}, {"y", director.getViewAlignment().y}}},
        {"pixelRatio", host::web::pixelRatio()}};
    if (GameManager* m = GameManager::InstanceOrNull()) {
        const engine::Rect v = m->GetVisibleScreenRect();
        view["visible"] = {
            {"x", v.origin.x}, {"y", v.origin.y}, {"width", v.size.width}, {"height", v.size.height}};
    }
    return view;
}

// The table's methods the web should serve and does not, or serves though it should not.
json PlatformMethodsAmiss() {
    json amiss = json::array();
    for (const platform_methods::Served& served : platform_methods::kAll) {
        const char* cls = served.adClass ? kAdMobHelperClassName : kAppClassName;
        const bool expected = (served.hosts & platform_methods::kWeb) != 0;
        if (engine::PlatformRegistry::hasMethod(cls, *served.method) != expected)
            amiss.push_back(served.method->name);
    }
    return amiss;
}

json Probe() {
    json root = {{"frames", 0}, {"scene", "none"}};
    if (const host::web::WebHost* host = host::web::WebHost::running()) {
        root["frames"] = host->getFrames();
        root["frameSize"] = {host->getFrame().width, host->getFrame().height};
        root["syncsRequested"] = host->getSyncsRequested();
        root["gamepads"] = host->getInput().getGamepadCount();
        root["background"] = host->getInput().isInBackground();
        root["view"] = View();
        if (const host::web::WebAudio* audio = host->getAudio()) {
            root["played"] = audio->getPlayed();
            root["music"] = audio->getMusicPath();
            root["musicFile"] =
                audio->fileFor(audio->getMusicPath()); // the web's file, once the table has it
            root["musicComing"] = audio->isMusicComing();
            root["musicHeard"] = audio->isMusicHeard();
        }
    }
    root["missingAssets"] = engine::AssetLog::missing();
    root["platformMethodsAmiss"] = PlatformMethodsAmiss();
    root["cursor"] = {{"visible", host::web::isCursorVisible()}};
    // What the game asks, once there is a game to ask (a tab that waits for another to let the game go has
    // none, and the game's configuration is not there to be asked for).
    if (GameManager::InstanceOrNull()) root["touchScreen"] = GameManager::IsTouchScreen();
    GameManager* manager = GameManager::InstanceOrNull();
    if (!manager) return root;
    root["scene"] = GetSceneName(manager->GetRunningSceneId());
    root["store"] = Store();
    if (MenuScene* menus = manager->GetMenuScene()) {
        auto* main = dynamic_cast<MainMenuLayer*>(menus->GetMenuLayer(MENU_LAYER_MAIN));
        const MenuLayer* shown = menus->GetMenuLayer(menus->GetCurrentMenu());
        root["menu"] = {{"layer", menus->GetCurrentMenu()},
                        {"panel", main ? main->GetPanel() : 0},
                        {"focus", shown ? shown->GetFocus() : -1},
                        {"focusShown", MenuFocus::IsShown()}};
        if (main) {
            root["menu"]["options"] = FrameBox(main->optionsItem);
            root["menu"]["waiting"] = main->waitLabel && main->waitLabel->isVisible()
                                          ? json(main->waitLabel->getString())
                                          : json(nullptr);
            if (main->moreGamesButton)
                root["menu"]["moreGames"] = FrameBox(main->moreGamesButton->GetLabel());
            if (main->highscoresButton)
                root["menu"]["highscores"] = FrameBox(main->highscoresButton->GetLabel());
            root["menu"]["highscoreRows"] = main->highscores.GetRowCount();
            root["menu"]["bestScore"] =
                main->bestScoreLabel->isVisible() ? json(main->bestScoreLabel->getString()) : json(nullptr);
        }
    }
    if (PlayLayer* layer = manager->GetPlayLayer()) root["play"] = Play(*layer);
    root["gameServices"] = host::LocalGameServices::dump();
    return root;
}

} // namespace

// The returned pointer is into a static string that the next call overwrites, so the page must
// copy the text before it probes again. EMSCRIPTEN_KEEPALIVE keeps the function from being
// stripped as uncalled, and extern "C" keeps its name unmangled for the page to find.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gf_probe() {
    static std::string text;
    text = Probe().dump();
    return text.c_str();
}

// Hands back HashString's own pointer; nothing is copied here.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gf_hash_string(const char* text, const char* salt) {
    return HashString(text, salt);
}
