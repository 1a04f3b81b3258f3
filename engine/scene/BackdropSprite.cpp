#include "engine/scene/BackdropSprite.h"

#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Enough mirrored copies for any monitor shape; a larger gap stays black rather than costing quads.
constexpr int kMaxCopies = 4;
constexpr int kMaxSpans = 2 * kMaxCopies + 1;

} // namespace

BackdropSprite* BackdropSprite::create() {
    return createAutoreleased<BackdropSprite>();
}

BackdropSprite* BackdropSprite::create(const std::string& imageFile) {
    auto* sprite = new BackdropSprite();
    if (!sprite->initWithFile(imageFile)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void BackdropSprite::setFill(Fill horizontal, Fill vertical) {
    fillX = horizontal;
    fillY = vertical;
}

// The picture's own span and the ones that fill [min, max] around it along one axis.
int BackdropSprite::spans(Fill fill, float lo, float hi, float tLo, float tHi, float texels, float min,
                          float max, Span* out) {
    int n = 0;
    if (fill == Fill::Stretch) {
        // One texel of the edge, not none: a strip of zero texels draws nothing on some renderers.
        const float step = (tHi - tLo) / texels;
        if (min < lo) out[n++] = {min, lo, tLo, tLo + step, false};
        out[n++] = {lo, hi, tLo, tHi, true};
        if (max > hi) out[n++] = {hi, max, tHi - step, tHi, false};
        return n;
    }
    const float size = hi - lo;
    const int first = std::max(-kMaxCopies, int(std::floor((min - lo) / size)));
    const int last = std::min(kMaxCopies, int(std::ceil((max - lo) / size)) - 1);
    for (int i = std::min(first, 0); i <= std::max(last, 0); ++i) {
        const bool mirrored = i % 2 != 0;
        const float from = lo + float(i) * size;
        out[n++] = {from, from + size, mirrored ? tHi : tLo, mirrored ? tLo : tHi, i == 0};
    }
    return n;
}

void BackdropSprite::draw(DrawList& list) {
    Sprite::draw(list);
    if (!texture || opacity == 0 || textureRect.size.width <= 0 || textureRect.size.height <= 0) return;
    if (rectRotated) return; // full-screen pictures are never packed turned
    // Corners bottom-left, bottom-right, top-right, top-left; the colour was set by the plain draw.
    const Vec2 lo = quad[0].position, hi = quad[2].position;
    if (hi.x - lo.x < 1 || hi.y - lo.y < 1) return;

    const AffineTransform toNode = list.currentTransform().inverse();
    const Rect visible = Director::instance().getVisibleRect();
    const Vec2 corners[4] = {toNode.apply(visible.origin),
                             toNode.apply({visible.getMaxX(), visible.getMinY()}),
                             toNode.apply({visible.getMaxX(), visible.getMaxY()}),
                             toNode.apply({visible.getMinX(), visible.getMaxY()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    if (minX >= lo.x && maxX <= hi.x && minY >= lo.y && maxY <= hi.y) return; // the picture covers it

    Span xs[kMaxSpans], ys[kMaxSpans];
    const float texelsX = std::max(1.0f, textureRect.size.width),
                texelsY = std::max(1.0f, textureRect.size.height);
    const int nx = spans(fillX, lo.x, hi.x, quad[0].u, quad[1].u, texelsX, minX, maxX, xs);
    const int ny = spans(fillY, lo.y, hi.y, quad[0].v, quad[3].v, texelsY, minY, maxY, ys);
    DrawVertex tile[4];
    for (DrawVertex& v : tile)
        v.color = quad[0].color;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const Span &x = xs[i], &y = ys[j];
            if (x.own && y.own) continue; // drawn above
            tile[0].position = {x.from, y.from}, tile[0].u = x.tFrom, tile[0].v = y.tFrom;
            tile[1].position = {x.to, y.from}, tile[1].u = x.tTo, tile[1].v = y.tFrom;
            tile[2].position = {x.to, y.to}, tile[2].u = x.tTo, tile[2].v = y.tTo;
            tile[3].position = {x.from, y.to}, tile[3].u = x.tFrom, tile[3].v = y.tTo;
            list.addQuad(texture, blend, tile);
        }
    }
}

} // namespace engine
