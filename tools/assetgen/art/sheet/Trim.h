#pragma once
// The part of a frame that holds pixels.
#include "common/Frame.h"

namespace assetgen::art {

struct TrimRect {
    int x = 0, y = 0, w = 0, h = 0; // inside the untrimmed frame, y down
};

// Bounding box of the non-transparent pixels, grown by at most one pixel so that the trimmed
// rectangle's centre sits a whole number of pixels from the frame's centre (whole-number offsets).
// An empty frame keeps one transparent pixel at its centre.
TrimRect trimFrame(const Frame& frame);
// The trim of a frame drawn at 1 and at a larger scale, in design units: the box that holds the pixels of
// both, evened out as trimFrame does. Scaled by the larger frame's scale, it is that frame's trim, so the
// offsets are the same design units at every scale.
TrimRect jointTrim(const Frame& atOne, const Frame& scaled);
TrimRect scaledTrim(const TrimRect& trim, int scale);

} // namespace assetgen::art
