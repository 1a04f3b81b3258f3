/*
 * Works out one scale for both axes and a whole-pixel offset, which toOutput applies and toFrame
 * undoes, each flipping y about the frame's height.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(const Size& frame, int outputWidth, int outputHeight, Vec2 alignment) {
    Letterbox box;
    // An empty frame or output gets the default box, whose scale of 1 leaves toFrame no zero to
    // divide by.
    if (frame.width <= 0 || frame.height <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    box.frame = frame;
    box.outputWidth = outputWidth;
    box.outputHeight = outputHeight;
    box.scale = std::min(float(outputWidth) / frame.width, float(outputHeight) / frame.height);
    // Rounding can reach 0: a 1000 × 1 frame in a 100 × 100 output has scale 0.1 and height 0.1,
    // which the clamp raises to 1.
    box.width = std::clamp(int(std::lround(frame.width * box.scale)), 1, outputWidth);
    box.height = std::clamp(int(std::lround(frame.height * box.scale)), 1, outputHeight);
    const float ax = std::clamp(alignment.x, 0.0f, 1.0f), ay = std::clamp(alignment.y, 0.0f, 1.0f);
    // Output rows run downwards: a frame against the top has no rows above it.
    box.offsetX = int(float(outputWidth - box.width) * ax);
    box.offsetY = int(float(outputHeight - box.height) * (1 - ay));
    return box;
}

Vec2 Letterbox::toFrame(float outputX, float outputY) const {
    return {(outputX - float(offsetX)) / scale, frame.height - (outputY - float(offsetY)) / scale};
}

Vec2 Letterbox::toOutput(Vec2 p) const {
    return {float(offsetX) + p.x * scale, float(offsetY) + (frame.height - p.y) * scale};
}

Rect Letterbox::visibleRect() const {
    // The output's bottom row edge is the lowest y in the frame, hence outputHeight here and 0 for
    // the top.
    const Vec2 bottomLeft = toFrame(0, float(outputHeight));
    const Vec2 topRight = toFrame(float(outputWidth), 0);
    return {bottomLeft, Size(topRight.x - bottomLeft.x, topRight.y - bottomLeft.y)};
}

} // namespace engine
