#pragma once
// A textured quad. Its content size is its frame's untrimmed size; the picture's trimmed rectangle sits
// inside that box at the frame's offset. Flips mirror the picture inside the box (anchor and position
// stay). Colour and opacity modulate the quad.
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create(); // no texture; draws nothing until given one
    static Sprite* create(const std::string& imageFile);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    // Initialising again (say, with a whole texture) replaces the picture and forgets the displayed frame;
    // the anchor goes back to (0.5, 0.5) and the flips are cleared; position, tag, colour and opacity stay.
    bool init() override;
    virtual bool initWithTexture(Texture2D* texture); // the whole texture
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithFile(const std::string& imageFile);
    bool initWithSpriteFrameName(const std::string& name);

    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* getDisplayFrame() const { return displayFrame; } // the frame last set, if any
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    Texture2D* getTexture() const { return texture; }
    void setTexture(Texture2D* texture);

    // `rect` in texture pixels (y down). The content size becomes `untrimmedSize` (or the rect's size);
    // the quad is rect-sized, placed at the frame offset + (content size − rect size) / 2 from the
    // content box's lower left. A rect that reaches outside the texture clamps its coordinates.
    void setTextureRect(const Rect& rect); // keeps the rotated flag; the content size becomes the rect's
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return textureRect; }
    bool isTextureRectRotated() const { return rectRotated; }
    const Vec2& getOffsetPosition() const { return offsetPosition; }

    void setFlipX(bool f);
    void setFlipY(bool f);
    bool isFlipX() const { return flipX; }
    bool isFlipY() const { return flipY; }

    void setBlendMode(BlendMode mode) { blend = mode; }
    BlendMode getBlendMode() const { return blend; }

    void draw(DrawList& list) override;

protected:
    void updateQuad();

    Texture2D* texture = nullptr;        // retained
    SpriteFrame* displayFrame = nullptr; // retained
    Rect textureRect;
    bool rectRotated = false;
    Vec2 frameOffset;    // of the displayed frame, y up, unflipped
    Vec2 offsetPosition; // lower left of the quad inside the content box
    bool flipX = false, flipY = false;
    BlendMode blend = BlendMode::Alpha;
    DrawVertex quad[4]; // node space, colour applied at draw time
};

} // namespace engine
