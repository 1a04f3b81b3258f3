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

} // namespace

TrimRect trimFrame(const Frame& f) {
    int x0 = f.width, y0 = f.height, x1 = -1, y1 = -1;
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

} // namespace assetgen::art
