#pragma once
// A picture inside a texture. `rect` is in texture pixels (y down from the texture's top left) with the
// size as displayed; when `rotated` the picture is stored turned 90° clockwise, so it covers
// rect.size.height × rect.size.width pixels of the texture. `offset` is the centre of the trimmed
// rectangle minus the centre of the untrimmed picture (pixels, y up); `originalSize` is the untrimmed
// size, which a sprite showing the frame takes as its content size.
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect); // untrimmed, unrotated
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture; }
    const Rect& getRect() const { return rect; }
    bool isRotated() const { return rotated; }
    const Vec2& getOffset() const { return offset; }
    const Size& getOriginalSize() const { return originalSize; }

private:
    Texture2D* texture = nullptr; // retained
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

} // namespace engine
