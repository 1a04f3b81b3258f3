/*
 * Switches between the three scenes, and answers questions about screen metrics, hits and the
 * running scene. RunSceneWithId() settles music and the target's OnSceneRun() before handing the
 * scene to the Director; the running-scene queries then ask the Director instead of keeping a
 * state of their own. Design units become frame pixels by multiplying with a size factor, and
 * GetVisibleScreenRect() divides to go back. The scenes and the house-ad layer are held by
 * reference count and released in the destructor.
 */
#include "Common/GameManagerBase.h"

#include "Common/AppConfig.h"
#include "Common/GameScene.h"
#include "Common/HouseAdLayer.h"
#include "Common/LoadingScene.h"
#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextMessage.h"
#include "Common/Trace.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/storage/UserDefault.h"

GameManagerBase* GameManagerBase::Current = nullptr;

GameManagerBase::GameManagerBase() {
    Current = this;
}

GameManagerBase::~GameManagerBase() {
    // What the scenes reach while they go finds no manager rather than a half-destroyed one.
    if (Current == this) Current = nullptr;
    // The loop below drains only the free list, so active texts have to be dealt with first.
    // Called from a destructor, this runs the base version, never a derived override.
    FreeAllTextMessages();
    while (!freeTextMessages.IsEmpty())
        freeTextMessages.Remove(freeTextMessages.GetTail())->release();
    // The casts give the four different pointer types one common type for the list. Each may still
    // be null, and release() gives up only this manager's reference.
    for (engine::Ref* held : {static_cast<engine::Ref*>(houseAdLayer), static_cast<engine::Ref*>(gameScene),
                              static_cast<engine::Ref*>(menuScene), static_cast<engine::Ref*>(loadingScene)})
        if (held) held->release();
}

void GameManagerBase::PreInit() {
    // With house ads off houseAdLayer stays null, which ShowHouseAd() and HideHouseAd() check
    // before doing anything.
    if (AppConfig::Instance()->getEnableHouseAds())
        engine::assignRetained(houseAdLayer, HouseAdLayer::create());
}

bool GameManagerBase::Init() {
    const auto& store = engine::UserDefault::instance();
    // The defaults apply when the key is absent, so a first launch has music and sounds on.
    musicOn = store.getBoolForKey("MusicOn", true);
    soundsOn = store.getBoolForKey("SoundsOn", true);
    deviceUnitScaleFactor = 1.0f;
    const float frameHeight = engine::Director::instance().getFrameSize().height;
    const engine::TargetPlatform platform = engine::Application::getTargetPlatform();
    // The comparison is strict: an iPad frame 768 high keeps factor 1, one 1536 high gets 2.
    if ((platform == engine::TargetPlatform::IPhone && frameHeight > 320) ||
        (platform == engine::TargetPlatform::IPad && frameHeight > 768))
        deviceUnitScaleFactor = 2.0f;
    return true;
}

// Does nothing here; a derived manager overrides it to write its record, and the overload below
// calls that override.
void GameManagerBase::SaveUserDefault(bool) {}

void GameManagerBase::SaveUserDefault(bool flush, const char* reason) {
    // Returning before the trace keeps the log free of saves that were not attempted.
    if (!HasRecord()) return;
    SaveUserDefault(flush);
    Trace::OnSave(reason, flush);
}

void GameManagerBase::RunSceneWithId(int id) {
    engine::Scene* target = nullptr;
    switch (id) {
    case SCENE_LOADING:
        target = loadingScene;
        break;
    case SCENE_MENU:
        target = menuScene;
        break;
    case SCENE_GAME:
        target = gameScene;
        break;
    default:
        break;
    }
    // An unknown id or a scene not made yet changes nothing: the current scene and its music go
    // on.
    if (!target) return;
    Trace::OnSceneChange(id);

    engine::AudioEngine::instance().stopBackgroundMusic(true);
    if (id == SCENE_MENU) {
        PlayMenuMusic();
        menuScene->OnSceneRun();
    } else if (id == SCENE_GAME) {
        gameScene->OnSceneRun();
    }

    // OnSceneRun() has already been called, so during it the Director still reported the previous
    // scene. replaceScene() needs a running scene to replace, hence runWithScene() for the first
    // one.
    engine::Director& director = engine::Director::instance();
    if (!director.getRunningScene())
        director.runWithScene(target);
    else
        director.replaceScene(target);
}

engine::Rect GameManagerBase::GetVisibleScreenRect() {
    const engine::Rect visible = engine::Director::instance().getVisibleRect();
    // With a factor of 2, a visible width of 1600 pixels becomes 800 design units.
    const float k = GetSizeScaleFactor();
    return {visible.origin * (1 / k), engine::Size(visible.size.width / k, visible.size.height / k)};
}

float GameManagerBase::GetUserInterfaceEndX() {
    return GetDesignScreenWidth() - GetUserInterfaceStartX();
}

void GameManagerBase::OnAchievementReported(const char*, float) {}

float GameManagerBase::GetDesignScreenWidthIPad() {
    const engine::Size frame = engine::Director::instance().getFrameSize();
    // The height is fixed at 768 and the width follows the frame's shape: 1920 by 1080 gives about
    // 1365.
    return 768.0f * (frame.width / frame.height);
}

float GameManagerBase::GetDesignScreenHeightIPad() {
    return 768.0f;
}

float GameManagerBase::GetSizeScaleFactorIPad() {
    return engine::Director::instance().getFrameSize().height / 768.0f;
}

bool GameManagerBase::IsPointInSprite(engine::Vec2 point, engine::Node* node, EScaleFactor factor) {
    if (!node->isVisible()) return false;
    const float s = factor == SCALE_FACTOR_IPAD ? GetSizeScaleFactorIPad() : GetSizeScaleFactor();
    const engine::Size& size = node->getContentSize();
    // Builds an upright box in frame pixels; rotation is not considered. With factor 2, a node 100
    // wide at x 50 with anchor 0.5 and scale 1 has w = 200 and left = 100 - 100 = 0, so x hits
    // from 0 to 200, both edges included.
    const float w = size.width * node->getScaleX() * s;
    const float h = size.height * node->getScaleY() * s;
    const float left = node->getPositionX() * s - w * node->getAnchorPoint().x;
    const float bottom = node->getPositionY() * s - h * node->getAnchorPoint().y;
    return left <= point.x && point.x <= left + w && bottom <= point.y && point.y <= bottom + h;
}

bool GameManagerBase::IsPointInMenuItem(engine::Vec2 point, MenuItem* item, EScaleFactor factor) {
    return IsPointInSprite(point, item, factor);
}

int GameManagerBase::GetRunningSceneId() const {
    const engine::Scene* running = engine::Director::instance().getRunningScene();
    // Must come before the comparisons: a null running scene would equal the pointer of a scene
    // not made yet.
    if (!running) return -1;
    if (running == loadingScene) return SCENE_LOADING;
    if (running == menuScene) return SCENE_MENU;
    if (running == gameScene) return SCENE_GAME;
    return -1;
}

bool GameManagerBase::IsRunning(const engine::Scene* scene) const {
    return scene && engine::Director::instance().getRunningScene() == scene;
}

bool GameManagerBase::IsRunningNext(const engine::Scene* scene) const {
    const engine::Director& director = engine::Director::instance();
    const engine::Scene* next = director.getPendingScene();
    // A pending scene outranks the running one: with the menu running and the game pending, this
    // is true for the game and false for the menu.
    return scene && (next ? next : director.getRunningScene()) == scene;
}
