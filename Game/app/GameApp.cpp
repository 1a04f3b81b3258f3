#include "Game/app/GameApp.h"
#include "Common/platform/PlatformMethods.h"

#include "Common/AppConfig.h"
#include "Common/AppLifetime.h"
#include "Game/app/GameManager.h"
#include "Game/app/PlatformClasses.h"
#include "Game/app/SoundSwitches.h"
#include "Game/play/PlayLayer.h"
#include "engine/core/Director.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/resources/FileUtils.h"

#include <cstdlib>
#include <string>
#include <vector>

GameApp* GameApp::Shared = nullptr;

// The game's lifetime (Common/AppLifetime.h) is the application's: its per-run statics reset, its
// singletons made. One made while another runs ends that one's game first.
GameApp::GameApp() {
    if (Shared) Shared->EndGame();
    Shared = this;
    AppLifetime::Start();
    new GameManager(); // the constructor stores it
}

// An application whose game a newer one ended takes nothing.
GameApp::~GameApp() {
    if (Shared == this) EndGame();
}

// The game goes with the application, so that LeakSanitizer sees whatever a run leaves behind: the director
// lets go of the running scene first, then the manager takes the scenes with it, then the configuration and
// the platform helpers go.
void GameApp::EndGame() {
    engine::Director::instance().end();
    AppLifetime::ShutDown([] { delete GameManager::InstanceOrNull(); });
    Shared = nullptr;
}

GameApp* GameApp::sharedGameApp() {
    return Shared;
}

GameManager* GameApp::sharedGameManager() {
    return GameManager::Instance();
}

void GameApp::SetUpFileSearch() {
    std::vector<std::string> searchPaths;
    const engine::TargetPlatform platform = getTargetPlatform();
    if (platform == engine::TargetPlatform::Windows || platform == engine::TargetPlatform::Linux)
        searchPaths = {"desktop/graphics", "desktop/sounds", "desktop/music", "desktop/levels"};
    engine::FileUtils::instance().setSearchPaths(searchPaths);
}

void GameApp::PrefetchStart() {
    SetUpFileSearch();
    GameManager::PrefetchStart();
}

bool GameApp::applicationDidFinishLaunching() {
    srand48(getLaunchSeed());
    SetUpFileSearch();

    engine::Director::instance().setAnimationInterval(1.0 / 60.0);

    AppConfig* config = AppConfig::Instance();
    config->setGameID(4);
    config->setAppClassName(kAppClassName);
    config->setAdMobHelperClassName(kAdMobHelperClassName);

    HideCursor();
    GameManager::Instance()->PreInit();
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    GameManager::Instance()->OnApplicationEnterBackground();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    GameManager::Instance()->OnApplicationEnterForeground();
}

void GameApp::applicationQuitRequested() {
    QuitApplication();
    // A platform side without a quit method must not leave the window impossible to close.
    if (!isQuitRequested()) requestQuit();
}

// Before loading has read the record there is nothing of the player's in memory to keep.
void GameApp::OnApplicationQuit() {
    GameManager* manager = GameManager::Instance();
    if (!manager->HasRecord()) return;
    if (PlayLayer* layer = manager->GetPlayLayer()) layer->OnApplicationQuit();
    manager->SaveUserDefault(true, "quit");
}

void GameApp::QuitApplication() {
    OnApplicationQuit();
    engine::PlatformRegistry::callStaticVoidMethod(AppConfig::Instance()->getAppClassName(),
                                                   platform_methods::kQuitApplication);
}

void GameApp::OnGamepadButtonDown(EGamepadInputIdentifier button) {
    GameManager::Instance()->OnGamepadButtonDown(button);
}

void GameApp::OnGamepadButtonUp(EGamepadInputIdentifier button) {
    GameManager::Instance()->OnGamepadButtonUp(button);
}

void GameApp::OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction) {
    GameManager::Instance()->OnGamepadJoystick(stick, direction);
}

void GameApp::OnFullscreenStateChanged(bool fullscreen) {
    GameManager::Instance()->OnFullscreenStateChanged(fullscreen);
}

// S and M switch the sounds and the music wherever the player is; the other keys go to the scene.
void GameApp::OnKeyDown(unsigned short key) {
    if (HandleSwitchKey(key)) return;
    GameManager::Instance()->OnKeyDown(key);
}

void GameApp::OnKeyUp(unsigned short key) {
    GameManager::Instance()->OnKeyUp(key);
}

void GameApp::OnMouseMoved(int x, int y) {
    GameManager::Instance()->OnMouseMoved(x, y);
}

void GameApp::OnMouseRightDown(int x, int y) {
    GameManager::Instance()->OnMouseRightDown(x, y);
}

void GameApp::OnMouseRightUp(int x, int y) {
    GameManager::Instance()->OnMouseRightUp(x, y);
}

namespace {

// A host's number for a button or stick, if it is one of ours.
bool IsGamepadInput(int id, EGamepadInputIdentifier& out) {
    if (id <= GAMEPAD_INPUT_NONE || id > GAMEPAD_TRIGGER_RIGHT) return false;
    out = EGamepadInputIdentifier(id);
    return true;
}

} // namespace

void GameApp::onGamepadButtonDown(int button) {
    if (EGamepadInputIdentifier id; IsGamepadInput(button, id)) OnGamepadButtonDown(id);
}

void GameApp::onGamepadButtonUp(int button) {
    if (EGamepadInputIdentifier id; IsGamepadInput(button, id)) OnGamepadButtonUp(id);
}

void GameApp::onGamepadStick(int stick, float x, float y) {
    if (EGamepadInputIdentifier id; IsGamepadInput(stick, id)) OnGamepadJoystick(id, engine::Vec2(x, y));
}

void GameApp::ShowCursor() {
    engine::PlatformRegistry::callStaticVoidMethod(kAppClassName, platform_methods::kSetCursorVisible,
                                                   {true});
}

void GameApp::HideCursor() {
    GameManager* manager = GameManager::Instance();
    PlayLayer* layer = manager->GetPlayLayer();
    if (!layer || manager->GetRunningSceneId() != SCENE_GAME || !layer->TakesPointer()) return;
    engine::PlatformRegistry::callStaticVoidMethod(kAppClassName, platform_methods::kSetCursorVisible,
                                                   {false});
}

bool GameApp::IsCursorVisible() {
    return engine::PlatformRegistry::callStaticBooleanMethod(kAppClassName,
                                                             platform_methods::kIsCursorVisible);
}
