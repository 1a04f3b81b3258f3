#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(const Size& frame, int outputWidth, int outputHeight) {
    Letterbox box;
    if (frame.width <= 0 || frame.height <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    box.frame = frame;
    box.scale = std::min(float(outputWidth) / frame.width, float(outputHeight) / frame.height);
    box.width = std::clamp(int(std::lround(frame.width * box.scale)), 1, outputWidth);
    box.height = std::clamp(int(std::lround(frame.height * box.scale)), 1, outputHeight);
    box.offsetX = (outputWidth - box.width) / 2;
    box.offsetY = (outputHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::toFrame(float outputX, float outputY) const {
    return {(outputX - float(offsetX)) / scale, frame.height - (outputY - float(offsetY)) / scale};
}

Vec2 Letterbox::toOutput(Vec2 p) const {
    return {float(offsetX) + p.x * scale, float(offsetY) + (frame.height - p.y) * scale};
}

} // namespace engine
