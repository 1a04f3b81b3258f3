/*
 * Puts up a picture laid out in design units and leaves the slow start-up to a scheduled update,
 * and on exit drops both the picture and the schedule.
 */
#include "Common/LoadingScene.h"

#include "Common/GameManagerBase.h"
#include "Common/PictureSprite.h"
#include "engine/scene/BackdropSprite.h"

LoadingScene* LoadingScene::create() {
    return engine::createAutoreleased<LoadingScene>();
}

bool LoadingScene::init() {
    if (!engine::Scene::init()) return false;
    GameManagerBase* manager = GameManagerBase::Instance();
    // These sizes and the scale factor below are read before update calls the manager's Init, so
    // they must not depend on it.
    const float width = manager->GetDesignScreenWidth();
    const float height = manager->GetDesignScreenHeight();
    engine::BackdropSprite* picture = CreateFileBackdrop(kPicture);
    picture->setFill(engine::BackdropSprite::Fill::Mirror, engine::BackdropSprite::Fill::Stretch);
    // Integer halves keep the centre on whole units: a width of 1025 gives 512, not 512.5.
    picture->setPosition(float(int(width) / 2), float(int(height) / 2));
    addChild(picture);
    scheduleUpdate();
    setContentSize(engine::Size(width, height));
    setAnchorPoint(engine::Vec2(0, 0));
    setScale(manager->GetSizeScaleFactor());
    return true;
}

// Runs once the picture has been drawn: everything loads inside this one update.
void LoadingScene::update(float) {
    GameManagerBase* manager = GameManagerBase::Instance();
    manager->Init();
    manager->RunSceneWithId(SCENE_MENU);
}

void LoadingScene::onExit() {
    engine::Scene::onExit();
    removeAllChildrenWithCleanup(true);
    unscheduleUpdate();
}
