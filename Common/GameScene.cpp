#include "Common/GameScene.h"

#include "Common/GameLayer.h"
#include "engine/core/Director.h"

GameScene* GameScene::create() {
    return engine::createAutoreleased<GameScene>();
}

// Zombies and items come in from the right and from above, and the HUD's rows are at the top: on a screen
// of another shape the field keeps its top and right edges, and the extra room shows more ground to the
// left of the shotgunner and below his feet.
bool GameScene::init() {
    if (!engine::Scene::init()) return false;
    setViewAlignment(engine::Vec2(1, 1));
    return true;
}

template <class F> void GameScene::ForEachGameLayer(bool visibleOnly, F&& f) {
    // By index: a handler may add or remove children of the scene.
    const auto& children = getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        auto* layer = dynamic_cast<GameLayer*>(children[i]);
        if (layer && (!visibleOnly || layer->isVisible())) f(layer);
    }
}

void GameScene::OnApplicationEnterBackground() {
    ForEachGameLayer(true, [](GameLayer* l) { l->OnApplicationEnterBackground(); });
}

void GameScene::OnGamepadButtonDown(EGamepadInputIdentifier button) {
    ForEachGameLayer(true, [&](GameLayer* l) { l->OnGamepadButtonDown(button); });
}

void GameScene::OnGamepadButtonUp(EGamepadInputIdentifier button) {
    ForEachGameLayer(true, [&](GameLayer* l) { l->OnGamepadButtonUp(button); });
}

void GameScene::OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction) {
    ForEachGameLayer(true, [&](GameLayer* l) { l->OnGamepadJoystick(stick, direction); });
}

void GameScene::OnKeyDown(unsigned short key) {
    ForEachGameLayer(true, [&](GameLayer* l) { l->OnKeyDown(key); });
}

void GameScene::OnKeyUp(unsigned short key) {
    ForEachGameLayer(true, [&](GameLayer* l) { l->OnKeyUp(key); });
}

void GameScene::OnMouseMoved(int x, int y) {
    ForEachGameLayer(true, [&](GameLayer* l) { l->OnMouseMoved(x, y); });
}

void GameScene::OnMouseRightDown(int x, int y) {
    ForEachGameLayer(true, [&](GameLayer* l) { l->OnMouseRightDown(x, y); });
}

void GameScene::OnMouseRightUp(int x, int y) {
    ForEachGameLayer(true, [&](GameLayer* l) { l->OnMouseRightUp(x, y); });
}

void GameScene::OnFullscreenStateChanged(bool) {
    const engine::Size frame = engine::Director::instance().getFrameSize();
    ForEachGameLayer(false, [&](GameLayer* l) { l->OnScreenResolutionChanged(frame.width, frame.height); });
}

void GameScene::OnCloseHouseAd() {
    ForEachGameLayer(true, [](GameLayer* l) { l->OnCloseHouseAd(); });
}

void GameScene::onExit() {
    engine::Scene::onExit();
    ForEachGameLayer(true, [](GameLayer* l) { l->OnDeactivated(); });
}

void GameScene::AddGameLayer(GameLayer* layer, int z, int id) {
    layer->setVisible(false);
    layer->setTag(id);
    addChild(layer, z);
}

void GameScene::ActivateGameLayer(int id) {
    if (auto* layer = dynamic_cast<GameLayer*>(getChildByTag(id))) layer->OnActivated();
}

void GameScene::DeactivateGameLayer(int id) {
    if (auto* layer = dynamic_cast<GameLayer*>(getChildByTag(id))) layer->OnDeactivated();
}
