/*
 * Brings the game up in two steps, then answers for its scenes, play layer and screen measures.
 * PreInit puts up the loading scene; Init reads the record, loads the sheets and builds the menu
 * and game scenes. Until then GetPlayLayer answers null, and the methods that go through it here
 * do without the layer. The design screen is 768 units high, its width following the frame's
 * shape.
 */
#include "Game/app/GameManager.h"

#include "Common/CollisionBox.h"
#include "Common/GameScene.h"
#include "Common/LoadingScene.h"
#include "Common/MenuScene.h"
#include "Game/InGameUILayer.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/menus/SelectStageMenuLayer.h"
#include "Game/play/PlayLayer.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/SpriteFrameCache.h"

GameManager* GameManager::Singleton = nullptr;

namespace {
// Shared by PrefetchStart and Init, so the sheets begun early are the same ones loaded later.
constexpr const char* kSheets[] = {"game_sprites1.plist", "game_sprites2.plist", "game_sprites3.plist",
                                   "explosions.plist"};
}

void GameManager::PrefetchStart() {
    engine::ImagePrefetch& prefetch = engine::ImagePrefetch::instance();
    prefetch.image(LoadingScene::kPicture);
    for (const char* sheet : kSheets)
        prefetch.sheet(sheet);
    prefetch.image(MainMenuLayer::kBackground);
}

GameManager::GameManager() {
    Singleton = this;
}

GameManager::~GameManager() {
    if (Singleton == this) Singleton = nullptr;
}

void GameManager::PreInit() {
    GameManagerBase::PreInit();
    engine::assignRetained(loadingScene, LoadingScene::create());
    RunSceneWithId(SCENE_LOADING);
}

bool GameManager::Init() {
    // A repeated call must not build the scenes again or read the stored record over progress held
    // in memory.
    if (initialized) return true;
    GameManagerBase::Init();
    LoadUserDefault();

    // One after another on this thread, each decoded already when PrefetchStart began it.
    auto& frames = engine::SpriteFrameCache::instance();
    for (const char* sheet : kSheets)
        frames.addSpriteFramesWithFile(sheet);

    engine::assignRetained(menuScene, MenuScene::create());
    menuScene->AddMenuLayer(MainMenuLayer::create(), MENU_LAYER_MAIN);
    menuScene->AddMenuLayer(SelectStageMenuLayer::create(), MENU_LAYER_SELECT_STAGE);
    menuScene->SetStartMenu(MENU_LAYER_MAIN);

    // The play layer looks the UI layer up while it builds its HUD, so the UI layer goes in first.
    engine::assignRetained(gameScene, GameScene::create());
    gameScene->AddGameLayer(InGameUILayer::create(), GAME_LAYER_UI, GAME_LAYER_UI);
    // The member is set only once create() returns, so GetPlayLayer still answers null while the
    // layer is being built.
    playLayer = PlayLayer::create();
    gameScene->AddGameLayer(playLayer, GAME_LAYER_PLAY, GAME_LAYER_PLAY);

    PreloadSoundEffects();
    initialized = true;
    return true;
}

// The music of the scene the game comes back to: a QUIT in the background left the switch to the menus
// for the first frame after it.
void GameManager::OnApplicationEnterForeground() {
    // When neither scene below is the one to run, no track is started here.
    inBackground = false;
    if (IsRunningNext(menuScene))
        PlayMenuMusic();
    else if (IsRunningNext(gameScene))
        PlayGameMusic();
    GameManagerBase::OnApplicationEnterForeground();
}

PlayLayer* GameManager::GetPlayLayer() {
    // The pointer does not keep the layer alive; the game scene does, so without the scene it is
    // not handed out.
    return gameScene ? playLayer : nullptr;
}

PlayField* GameManager::GetPlayField() {
    return GetPlayLayer();
}

bool GameManager::IsGamePaused() {
    PlayLayer* playLayer = GetPlayLayer();
    // With no play layer the game counts as paused.
    return playLayer ? playLayer->IsGamePaused() : true;
}

void GameManager::MoveToTrash(GameObject* object) {
    if (PlayLayer* playLayer = GetPlayLayer()) playLayer->MoveToTrash(object);
}

void GameManager::AddCollisionBox(CollisionBox* box) {
    if (PlayLayer* playLayer = GetPlayLayer()) playLayer->addChild(box, 85);
}

float GameManager::GetUnitScaleFactor() {
    // On these platforms a unit stays 1 whatever the window size; elsewhere it grows with the
    // frame height.
    switch (engine::Application::getTargetPlatform()) {
    case engine::TargetPlatform::Windows:
    case engine::TargetPlatform::Linux:
    case engine::TargetPlatform::MacOS:
    case engine::TargetPlatform::Android:
        return 1.0f;
    default:
        return GetSizeScaleFactor();
    }
}

float GameManager::GetSizeScaleFactor() {
    // A frame 1536 high gives 2, one 384 high gives 0.5.
    return engine::Director::instance().getFrameSize().height / 768.0f;
}

float GameManager::GetDesignScreenWidth() {
    const engine::Size frame = engine::Director::instance().getFrameSize();
    // Only the frame's proportions matter: 1920 by 1080 gives about 1365.3, and so does 1280 by
    // 720.
    return 768.0f * (frame.width / frame.height);
}

float GameManager::GetDesignScreenHeight() {
    return 768.0f;
}

float GameManager::GetUserInterfaceStartX() {
    if (engine::Application::getTargetPlatform() == engine::TargetPlatform::IPad) return 0;
    // Left edge of a centred 4:3 area, 1024 units wide. A design width of 1365.3 gives about
    // 170.7; a frame narrower than 4:3 gives a negative start.
    return (GetDesignScreenWidth() - GetDesignScreenHeight() * 1.3333334f) * 0.5f;
}

void GameManager::OnCloseHouseAd() {
    GameManagerBase::OnCloseHouseAd();
}

// Reports are accepted and nothing is recorded from them.
void GameManager::OnAchievementReported(const char*, float) {}
