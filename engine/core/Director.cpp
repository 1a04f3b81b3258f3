#include "engine/core/Director.h"

#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes released late at exit still find their scheduler and action manager.
    static Director* director = new Director();
    return *director;
}

void Director::setFrameSize(const Size& size) {
    frameSize = size;
}

void Director::setOutputSize(int width, int height) {
    outputWidth = width;
    outputHeight = height;
}

Vec2 Director::getViewAlignment() const {
    return runningScene ? runningScene->getViewAlignment() : Letterbox::kCentred;
}

Letterbox Director::getLetterbox() const {
    const bool given = outputWidth > 0 && outputHeight > 0;
    return Letterbox::fit(frameSize, given ? outputWidth : int(std::lround(frameSize.width)),
                          given ? outputHeight : int(std::lround(frameSize.height)), getViewAlignment());
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    // Switched to after this frame's updates (or the next frame's, when called between frames).
    if (scene) assignRetained(nextScene, scene);
}

void Director::step(float dt) {
    bool switched = false;
    if (animating) {
        actionManager.update(dt);
        scheduler.tick(dt);
        switched = nextScene != nullptr;
        switchToPendingScene();
        drawScene();
        ++frames;
    }
    AutoreleasePool::instance().clear();
    // The scene that went has let go of its pictures by now; this frame's draw list holds none of them.
    if (switched) TextureCache::instance().removeUnusedTextures();
}

void Director::drawScene() {
    drawList.clear();
    if (runningScene) runningScene->visit(drawList);
}

void Director::switchToPendingScene() {
    if (!nextScene) return;
    Scene* old = runningScene;
    Scene* next = nextScene;
    nextScene = nullptr;
    if (old) old->onExit(); // the old scene is still the running one while it exits
    // The start's scene is over: what it prefetched and nobody took (the menu's picture when a game starts
    // at once) is not held for the rest of the run.
    if (old) ImagePrefetch::instance().clear();
    runningScene = next; // takes over the reference that nextScene held
    next->onEnter();
    if (old) old->release();
}

void Director::end() {
    if (runningScene) runningScene->onExit();
    Scene* old = runningScene;
    Scene* pendingScene = nextScene;
    runningScene = nextScene = nullptr;
    touchDispatcher.removeAllDelegates();
    actionManager.removeAllActions();
    scheduler.unscheduleAll();
    if (old) old->release();
    if (pendingScene) pendingScene->release();
    drawList = DrawList(); // its buffers point at textures that may go now, even once cleared
    // Releasing can autorelease more; drain until nothing is left.
    for (int i = 0; i < 16 && AutoreleasePool::instance().size() > 0; ++i)
        AutoreleasePool::instance().clear();
    // Emptied is not enough: their buffers still hold pointers to what they ran, and the director lives
    // to the end, so LeakSanitizer would take a leaked node or action for one still in use.
    touchDispatcher = TouchDispatcher();
    actionManager = ActionManager();
    scheduler = Scheduler();
    frames = 0;
    animating = true;
}

} // namespace engine
