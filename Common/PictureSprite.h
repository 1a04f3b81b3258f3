#pragma once
// Sprites from picture files that the screens can always use: a missing or refused file (which the
// texture cache reports in one line) gives an empty sprite, so the screen builds and works without it.
#include <string>

namespace engine {
class BackdropSprite;
class Sprite;
} // namespace engine

// Autoreleased; never null.
engine::Sprite* CreateFileSprite(const std::string& file);
engine::BackdropSprite* CreateFileBackdrop(const std::string& file);
