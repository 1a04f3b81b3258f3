#include "art/sheet/Trim.h"

#include <algorithm>

namespace assetgen::art {

namespace {

// Widens [lo, hi) by one pixel when (size - (hi - lo)) is odd, on whichever side has room.
void evenOut(int& lo, int& hi, int size) {
    if ((size - (hi - lo)) % 2 == 0) return;
    if (hi < size)
        ++hi;
    else
        --lo;
}

// The smallest box [x0, x1] x [y0, y1] of the pixels with alpha; x1 < 0 when there are none.
void pixelBox(const Frame& f, int& x0, int& y0, int& x1, int& y1) {
    x0 = f.width, y0 = f.height, x1 = -1, y1 = -1;
    for (int y = 0; y < f.height; ++y) {
        const uint32_t* row = &f.argb[size_t(y) * size_t(f.width)];
        for (int x = 0; x < f.width; ++x) {
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
}

TrimRect evened(const Frame& f, int x0, int y0, int x1, int y1) {
    if (x1 < 0) {
        x0 = f.width / 2;
        y0 = f.height / 2;
        x1 = x0;
        y1 = y0;
    }
    int xb = x0, xe = x1 + 1, yb = y0, ye = y1 + 1;
    evenOut(xb, xe, f.width);
    evenOut(yb, ye, f.height);
    return {xb, yb, xe - xb, ye - yb};
}

} // namespace

TrimRect trimFrame(const Frame& f) {
    int x0, y0, x1, y1;
    pixelBox(f, x0, y0, x1, y1);
    return evened(f, x0, y0, x1, y1);
}

TrimRect jointTrim(const Frame& one, const Frame& scaled) {
    int x0, y0, x1, y1, sx0, sy0, sx1, sy1;
    pixelBox(one, x0, y0, x1, y1);
    pixelBox(scaled, sx0, sy0, sx1, sy1);
    if (sx1 < 0) return evened(one, x0, y0, x1, y1);
    // The larger picture's box in design units, rounded outwards.
    const int s = scaled.scale;
    sx0 /= s, sy0 /= s, sx1 /= s, sy1 /= s;
    if (x1 < 0) return evened(one, sx0, sy0, sx1, sy1);
    return evened(one, std::min(x0, sx0), std::min(y0, sy0), std::max(x1, sx1), std::max(y1, sy1));
}

TrimRect scaledTrim(const TrimRect& t, int s) {
    return {t.x * s, t.y * s, t.w * s, t.h * s};
}

} // namespace assetgen::art
