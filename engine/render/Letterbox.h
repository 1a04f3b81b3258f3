#pragma once
// How the frame (the launch size, y up) sits in an output of another size: scaled to fit, aspect kept,
// placed by an alignment (centred unless a scene asks otherwise). The output around the frame shows more of
// the frame's plane (the visible rectangle); what draws there is up to the scene. Used to place the picture
// and to map pointer positions back into the frame.
#include "engine/core/Geometry.h"

namespace engine {

struct Letterbox {
    Size frame{1, 1};
    float scale = 1;
    int offsetX = 0, offsetY = 0;          // top-left corner of the frame in output pixels
    int width = 1, height = 1;             // size of the frame in output pixels
    int outputWidth = 1, outputHeight = 1; // the whole output
    static constexpr Vec2 kCentred{0.5f, 0.5f};

    // `alignment` in frame terms: x 0 puts the frame against the output's left edge, 1 against its right;
    // y 0 against the bottom, 1 against the top.
    static Letterbox fit(const Size& frame, int outputWidth, int outputHeight, Vec2 alignment = kCentred);

    // Output pixels (origin top left, y down) to frame pixels (origin bottom left, y up). Points beside the
    // frame map outside it.
    Vec2 toFrame(float outputX, float outputY) const;
    // Frame pixels to output pixels.
    Vec2 toOutput(Vec2 framePoint) const;
    // The whole output in frame pixels: the frame itself when the shapes agree, wider or taller when not.
    Rect visibleRect() const;
};

} // namespace engine
