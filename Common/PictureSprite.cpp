/*
 * Both functions try the file first and, when that create returns null, fall back to the create
 * without arguments for a node of the same type.
 */
#include "Common/PictureSprite.h"

#include "engine/scene/BackdropSprite.h"
#include "engine/scene/Sprite.h"

engine::Sprite* CreateFileSprite(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

engine::BackdropSprite* CreateFileBackdrop(const std::string& file) {
    engine::BackdropSprite* sprite = engine::BackdropSprite::create(file);
    return sprite ? sprite : engine::BackdropSprite::create();
}
