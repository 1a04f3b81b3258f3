/*
 * Shared helpers for the game objects: screen measures, random draws, and sprites and animations
 * made from named frames. The measures are read from GameManager at each call, so nothing is
 * cached here.
 */
#include "Game/objects/ObjectSupport.h"

#include "Common/MyAnimate.h"
#include "Game/app/GameManager.h"
#include "engine/actions/Animation.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

float Wu() {
    // One unit at a design width of 1024; a width of 2048 gives 2.
    return GameManager::Instance()->GetDesignScreenWidth() / 1024.0f;
}

float DesignWidth() {
    return GameManager::Instance()->GetDesignScreenWidth();
}

float DesignHeight() {
    return GameManager::Instance()->GetDesignScreenHeight();
}

engine::Rect VisibleRect() {
    return GameManager::Instance()->GetVisibleScreenRect();
}

float RandomUnit() {
    // Scales the 31-bit draw to 0 to 1. Float rounding lets the largest draws reach exactly 1.
    return float(lrand48()) * 4.656613e-10f;
}

bool RandomNegate() {
    // True for 0 to 48 out of 0 to 99, so slightly less than half the time.
    return lrand48() % 100 <= 48;
}

std::string FrameName(const char* format, int a) {
    char name[96];
    std::snprintf(name, sizeof name, format, a);
    return name;
}

std::string FrameName(const char* format, int a, int b) {
    char name[96];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

engine::Sprite* CreateFrameSprite(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    // An empty sprite stands in for a failed one, so callers can use the result unchecked.
    return sprite ? sprite : engine::Sprite::create();
}

MyAnimate* CreateFrameAnimate(const char* format, int set, int first, int last, float delay,
                              bool restoreOriginalFrame) {
    auto& cache = engine::SpriteFrameCache::instance();
    std::vector<engine::SpriteFrame*> frames;
    for (int n = first; n <= last; ++n) {
        // A negative set means the format takes only the frame number.
        const std::string name = set < 0 ? FrameName(format, n) : FrameName(format, set, n);
        // Frames not found are skipped, which shortens the animation.
        if (engine::SpriteFrame* frame = cache.spriteFrameByName(name)) frames.push_back(frame);
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay);
    animation->setRestoreOriginalFrame(restoreOriginalFrame);
    MyAnimate* animate = MyAnimate::create(animation);
    if (animate) animate->setTag(0); // every animation of the game runs with tag 0
    return animate;
}
