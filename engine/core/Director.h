#pragma once
// Runs scenes frame by frame. One frame (`step`): actions step → per-frame updates by priority → a scene
// run or replaced meanwhile is switched to (old exits, new enters) → the running scene is drawn into the
// draw list → the autorelease pool drains. The host delivers input before calling `step` and renders the
// draw list after it.
#include "engine/actions/ActionManager.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace engine {

class Scene;

class Director {
public:
    static Director& instance();

    void setFrameSize(const Size& size); // the view's frame size in pixels
    const Size& getFrameSize() const { return frameSize; }
    const Size& getWinSize() const { return frameSize; }
    // What the frame is shown in, in pixels (a window's drawable, an off-screen picture); the host sets it.
    // Until then the frame itself.
    void setOutputSize(int width, int height);
    // How the frame sits in the output now, by the running scene's alignment.
    Letterbox getLetterbox() const;
    Vec2 getViewAlignment() const;
    // The part of the frame's plane the output shows, in frame pixels: the frame when the shapes agree.
    Rect getVisibleRect() const { return getLetterbox().visibleRect(); }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene); // immediate, no transition
    Scene* getRunningScene() const { return runningScene; }
    // The scene a run or replace asked for, switched to at the end of the next frame that animates.
    Scene* getPendingScene() const { return nextScene; }

    void setAnimationInterval(double seconds) { animationInterval = seconds; }
    double getAnimationInterval() const { return animationInterval; }
    void startAnimation() { animating = true; }
    void stopAnimation() { animating = false; }
    bool isAnimating() const { return animating; }

    // One frame. While the animation is stopped only the autorelease pool drains.
    void step(float dt);
    // Draw only: rebuilds the draw list from the running scene.
    void drawScene();
    const DrawList& getDrawList() const { return drawList; }
    unsigned long getFrameCount() const { return frames; }

    Scheduler& getScheduler() { return scheduler; }
    ActionManager& getActionManager() { return actionManager; }
    TouchDispatcher& getTouchDispatcher() { return touchDispatcher; }

    // Exits and releases the scenes, clears schedulers, actions and the pool (clean shutdown).
    void end();

private:
    void switchToPendingScene();

    Size frameSize{1280, 720};
    int outputWidth = 0, outputHeight = 0; // 0: the frame's size
    Scene* runningScene = nullptr;         // retained
    Scene* nextScene = nullptr;            // retained
    double animationInterval = 1.0 / 60.0;
    bool animating = true;
    unsigned long frames = 0;
    Scheduler scheduler;
    ActionManager actionManager;
    TouchDispatcher touchDispatcher;
    DrawList drawList;
};

} // namespace engine
