// Platform input, house-ad and background events: to the running scene, and only if it is the menu scene
// or the game scene. The loading scene gets nothing.
#include "Common/GameManagerBase.h"

#include "Common/GameScene.h"
#include "Common/HouseAdLayer.h"
#include "Common/MenuScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"

namespace {
// Calls f with the running scene in its concrete type. Both branches are compiled, so a generic
// lambda passed here may use only methods that MenuScene and GameScene both have. The null check
// comes first because a null running scene would match a menuScene not made yet and be
// dereferenced.
template <class F> void ToRunningScene(MenuScene* menuScene, GameScene* gameScene, F&& f) {
    engine::Scene* running = engine::Director::instance().getRunningScene();
    if (!running) return;
    if (running == menuScene)
        f(*menuScene);
    else if (running == gameScene)
        f(*gameScene);
}
} // namespace

void GameManagerBase::OnGamepadButtonDown(EGamepadInputIdentifier button) {
    // Capturing by reference works because f is called before ToRunningScene() returns and is not
    // kept.
    ToRunningScene(menuScene, gameScene, [&](auto& scene) { scene.OnGamepadButtonDown(button); });
}

void GameManagerBase::OnGamepadButtonUp(EGamepadInputIdentifier button) {
    ToRunningScene(menuScene, gameScene, [&](auto& scene) { scene.OnGamepadButtonUp(button); });
}

void GameManagerBase::OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction) {
    ToRunningScene(menuScene, gameScene, [&](auto& scene) { scene.OnGamepadJoystick(stick, direction); });
}

// The one event that also reaches the scene that is not running: its layers must fit the new screen
// when it runs again.
void GameManagerBase::OnFullscreenStateChanged(bool fullscreen) {
    // Either scene may not exist yet, so each is checked by itself.
    if (menuScene) menuScene->OnFullscreenStateChanged(fullscreen);
    if (gameScene) gameScene->OnFullscreenStateChanged(fullscreen);
}

void GameManagerBase::OnKeyDown(unsigned short key) {
    ToRunningScene(menuScene, gameScene, [&](auto& scene) { scene.OnKeyDown(key); });
}

void GameManagerBase::OnKeyUp(unsigned short key) {
    ToRunningScene(menuScene, gameScene, [&](auto& scene) { scene.OnKeyUp(key); });
}

void GameManagerBase::OnMouseMoved(int x, int y) {
    // Stored before routing, so a scene's handler already finds the new position in
    // GetLastPointer(). It is also stored when the event reaches no scene.
    lastPointer = engine::Vec2(float(x), float(y));
    ToRunningScene(menuScene, gameScene, [&](auto& scene) { scene.OnMouseMoved(x, y); });
}

void GameManagerBase::OnMouseRightDown(int x, int y) {
    ToRunningScene(menuScene, gameScene, [&](auto& scene) { scene.OnMouseRightDown(x, y); });
}

void GameManagerBase::OnMouseRightUp(int x, int y) {
    ToRunningScene(menuScene, gameScene, [&](auto& scene) { scene.OnMouseRightUp(x, y); });
}

void GameManagerBase::OnCloseHouseAd() {
    ToRunningScene(menuScene, gameScene, [](auto& scene) { scene.OnCloseHouseAd(); });
}

void GameManagerBase::ShowHouseAd(int z) {
    if (!houseAdLayer) return;
    if (IsRunning(menuScene) || IsRunning(gameScene)) {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        // A second request while it is shown must not attach it twice.
        if (houseAdLayer->getParent() != running) {
            // A node has one parent at a time, so the layer leaves its old scene first. Passing
            // false keeps its actions and scheduled callbacks, as it is only moving; the manager's
            // own reference keeps it alive in between.
            if (houseAdLayer->getParent()) houseAdLayer->removeFromParentAndCleanup(false);
            running->addChild(houseAdLayer, z);
        }
    }
    houseAdLayer->Show();
}

void GameManagerBase::HideHouseAd() {
    if (!houseAdLayer) return;
    // Passing true stops the layer's actions and callbacks, unlike the move in ShowHouseAd(). The
    // retained layer can be attached again later.
    if (houseAdLayer->getParent()) houseAdLayer->removeFromParentAndCleanup(true);
    houseAdLayer->Hide();
    // Comes last, so the scene's handler finds the panel already detached and hidden.
    OnCloseHouseAd();
}

void GameManagerBase::OnApplicationEnterBackground() {
    inBackground = true;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // Music is paused only if it is playing, effects in any case. Of the scenes, only a running
    // game scene is told.
    if (audio.isBackgroundMusicPlaying()) audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
    if (IsRunning(gameScene)) gameScene->OnApplicationEnterBackground();
}

void GameManagerBase::OnApplicationEnterForeground() {
    inBackground = false;
    // Resumes the effects alone; music paused on entering the background stays paused as far as
    // this method goes.
    engine::AudioEngine::instance().resumeAllEffects();
}
