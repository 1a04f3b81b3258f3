#pragma once
// Small helpers shared by the pooled game objects: screen units, random draws, and sprites and animations
// from the sprite-frame cache. Vector maths is in Common/Geometry.h, included here for the objects.
#include "Common/Geometry.h"

#include <string>

namespace engine {
class Sprite;
}
class MyAnimate;

// Gameplay lengths are multiples of the width unit: the design screen width / 1024.
float Wu();
float DesignWidth();
float DesignHeight();
// What the screen shows, in design units (the design area on a screen of the frame's shape).
engine::Rect VisibleRect();

// lrand48() × 2^-31, in [0, 1).
float RandomUnit();
// The game's random sign: 49 chances in 100 of true.
bool RandomNegate();

std::string FrameName(const char* format, int a);
std::string FrameName(const char* format, int a, int b);

// A sprite showing the named frame. A missing frame is recorded by the cache and gives an empty sprite,
// so the object still works (and draws nothing). Autoreleased.
engine::Sprite* CreateFrameSprite(const std::string& frameName);

// An animation over `format` with (set, n) for n = first..last (or only n when set < 0). Autoreleased.
MyAnimate* CreateFrameAnimate(const char* format, int set, int first, int last, float delay,
                              bool restoreOriginalFrame);
