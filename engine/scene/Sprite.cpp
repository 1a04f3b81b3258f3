/*
 * Keeps one textured quad in node space and hands it to the draw list. The create functions differ
 * only in the initialiser they run, and a successful one passes through the three-argument
 * initWithTexture(), which resets the picture's state. Changes of texture, rect or flip end in
 * updateQuad(), which derives the corners and texture coordinates from the fields, so the fields
 * must be set before it runs. draw() adds only the colour.
 */
#include "engine/scene/Sprite.h"

#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Engine create pattern for the named initialisers.
template <class Init> Sprite* createWith(Init init) {
    auto* sprite = new Sprite();
    // A sprite that fails to initialise is deleted before it reaches autorelease(), so callers get
    // either a usable autoreleased sprite or null.
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

Sprite* Sprite::create() {
    return createWith([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& imageFile) {
    return createWith([&](Sprite* s) { return s->initWithFile(imageFile); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::~Sprite() {
    if (texture) texture->release();
    if (displayFrame) displayFrame->release();
}

bool Sprite::init() {
    // Goes straight to the three-argument form, since the one-argument form refuses a null texture
    // and an empty sprite must still succeed.
    return initWithTexture(nullptr, Rect(), false);
}

bool Sprite::initWithTexture(Texture2D* tex) {
    // This is also how a null from the texture cache makes initWithFile(), and so
    // create(imageFile), fail.
    if (!tex) return false;
    return initWithTexture(tex, Rect(Vec2(), tex->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* tex, const Rect& rect) {
    return initWithTexture(tex, rect, false);
}

bool Sprite::initWithTexture(Texture2D* tex, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    flipX = flipY = false;
    // An offset left from an earlier frame would shift the new picture inside its box.
    frameOffset = Vec2();
    assignRetained(displayFrame, static_cast<SpriteFrame*>(nullptr));
    setTexture(tex);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The initialiser has sized the box to the trimmed rect and cleared the frame; this second
    // step brings in the frame, its offset and its untrimmed size.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithFile(const std::string& imageFile) {
    return initWithTexture(TextureCache::instance().addImage(imageFile));
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(name));
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    assignRetained(displayFrame, frame);
    setTexture(frame->getTexture());
    // Must come before setTextureRect(), whose updateQuad() reads the offset.
    frameOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame) return false;
    // Two frame objects that cut the same rect from the same texture count as the same picture;
    // offset and rotation are not compared.
    return frame == displayFrame || (frame->getTexture() == texture && frame->getRect() == textureRect);
}

void Sprite::setTexture(Texture2D* tex) {
    // The same texture skips the reference change, but the quad is still rebuilt.
    if (tex != texture) assignRetained(texture, tex);
    updateQuad(); // texture coordinates depend on the page size
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, rectRotated, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    textureRect = rect;
    rectRotated = rotated;
    // Set before updateQuad(), which centres the rect within the content size.
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setFlipX(bool f) {
    if (f == flipX) return;
    flipX = f;
    updateQuad();
}

void Sprite::setFlipY(bool f) {
    if (f == flipY) return;
    flipY = f;
    updateQuad();
}

// Corners are bottom-left, bottom-right, top-right, top-left, as the draw list takes them.
void Sprite::updateQuad() {
    const float w = textureRect.size.width, h = textureRect.size.height;
    // Mirroring the box about its centre reverses the offset too. A 60×40 rect in a 100×80 box
    // with offset (5, -3) sits at (25, 17), and at (15, 17) when flipped in x.
    const Vec2 offset(flipX ? -frameOffset.x : frameOffset.x, flipY ? -frameOffset.y : frameOffset.y);
    offsetPosition = offset + Vec2((contentSize.width - w) * 0.5f, (contentSize.height - h) * 0.5f);
    const Vec2 corners[4] = {offsetPosition, offsetPosition + Vec2(w, 0), offsetPosition + Vec2(w, h),
                             offsetPosition + Vec2(0, h)};

    // Page coordinates (y down) of each displayed corner.
    const float x = textureRect.origin.x, y = textureRect.origin.y;
    Vec2 page[4];
    // `w` and `h` are the displayed size. For a rect at (10, 20) of 60×40, the region spans x 10
    // to 50 and y 20 to 80, and the picture's bottom-left corner reads from (10, 20).
    if (rectRotated) { // stored turned clockwise: the region is h wide and w high
        page[0] = {x, y};
        page[1] = {x, y + w};
        page[2] = {x + h, y + w};
        page[3] = {x + h, y};
    } else {
        page[0] = {x, y + h};
        page[1] = {x + w, y + h};
        page[2] = {x + w, y};
        page[3] = {x, y};
    }
    // Only the texture coordinates swap, not the positions. As `page` is indexed by displayed
    // corner, the same swaps serve rotated regions, and both flips together make a half turn.
    if (flipX) std::swap(page[0], page[1]), std::swap(page[3], page[2]);
    if (flipY) std::swap(page[0], page[3]), std::swap(page[1], page[2]);

    // The rect is in design units, as the page's content size (its pixels over its scale).
    const float pageW = texture ? texture->getContentSize().width : 1.0f;
    // Without a texture the divisor is 1, which avoids reading a null page; draw() skips such a
    // quad anyway.
    const float pageH = texture ? texture->getContentSize().height : 1.0f;
    for (int i = 0; i < 4; ++i) {
        quad[i].position = corners[i];
        // Clamped: a rect larger than its texture (the stretched blank texture) draws a solid quad.
        quad[i].u = clamp01(page[i].x / pageW);
        quad[i].v = clamp01(page[i].y / pageH);
    }
}

void Sprite::draw(DrawList& list) {
    if (!texture || opacity == 0 || textureRect.size.width <= 0 || textureRect.size.height <= 0) return;
    const Color4B c{color.r, color.g, color.b, opacity};
    // Colouring the vertices here lets colour and opacity change without rebuilding the quad.
    for (DrawVertex& v : quad)
        v.color = c;
    list.addQuad(texture, blend, quad);
}

} // namespace engine
