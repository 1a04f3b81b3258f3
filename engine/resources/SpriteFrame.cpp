/*
 * Builds sprite frames: a rectangle of a texture plus its rotation, offset and untrimmed size,
 * holding a reference to the texture for the frame's lifetime.
 */
#include "engine/resources/SpriteFrame.h"

#include "engine/resources/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    // A frame without trimming: its original size is the rectangle's own.
    return create(texture, rect, false, Vec2(), rect.size);
}

bool SpriteFrame::init(Texture2D* tex, const Rect& r, bool rot, const Vec2& off, const Size& original) {
    // Fails before a field is touched.
    if (!tex) return false;
    assignRetained(texture, tex);
    rect = r;
    rotated = rot;
    offset = off;
    originalSize = original;
    return true;
}

SpriteFrame::~SpriteFrame() {
    if (texture) texture->release();
}

} // namespace engine
