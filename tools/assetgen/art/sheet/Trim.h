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

} // namespace assetgen::art
