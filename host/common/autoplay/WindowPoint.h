#pragma once
// Where a design point is in the window, as the pointer would report it: design units times the size scale
// factor give frame pixels (y up), the letterbox places those in the window (y down), and the pointer gives
// whole pixels.
#include "engine/render/Letterbox.h"

#include <cmath>

namespace host::autoplay {

inline engine::Vec2 DesignToWindow(engine::Vec2 design, float sizeScale, const engine::Letterbox& box) {
    const engine::Vec2 out = box.toOutput(design * sizeScale);
    return {std::floor(out.x), std::floor(out.y)};
}

} // namespace host::autoplay
