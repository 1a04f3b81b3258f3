#pragma once
// How the frame (the launch size, y up) sits in an output of another size: scaled to fit, aspect kept,
// centred, the rest black. Used to place the picture and to map pointer positions back into the frame.
#include "engine/core/Geometry.h"

namespace engine {

struct Letterbox {
    Size frame{1, 1};
    float scale = 1;
    int offsetX = 0, offsetY = 0; // top-left corner of the picture in output pixels
    int width = 1, height = 1;    // size of the picture in output pixels

    static Letterbox fit(const Size& frame, int outputWidth, int outputHeight);

    // Output pixels (origin top left, y down) to frame pixels (origin bottom left, y up). Points on the
    // bars map outside the frame.
    Vec2 toFrame(float outputX, float outputY) const;
    // Frame pixels to output pixels.
    Vec2 toOutput(Vec2 framePoint) const;
};

} // namespace engine
