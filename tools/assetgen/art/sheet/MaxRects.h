#pragma once
// Rectangle packing into one page: free-space list with best-short-side fit. Boxes stay upright: a turned
// frame would draw through the software renderer's triangle path, which costs far more than a copy.
#include <vector>

namespace assetgen::art {

struct PackRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class MaxRects {
public:
    MaxRects(int width, int height);
    // Places a w x h box; false when it fits nowhere.
    bool insert(int w, int h, PackRect& placed);

private:
    void split(const PackRect& used);
    void prune();

    std::vector<PackRect> free_;
};

} // namespace assetgen::art
