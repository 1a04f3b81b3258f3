/*
 * Packs boxes by keeping a list of free rectangles that may overlap one another. Inserting picks
 * the free rectangle with the tightest fit, cuts the placed box out of each free rectangle it
 * touches, then drops those lying inside another. The list starts as the whole page and only
 * shrinks in area.
 */
#include "art/sheet/MaxRects.h"

#include <algorithm>
#include <climits>

namespace assetgen::art {

namespace {

bool contains(const PackRect& a, const PackRect& b) {
    return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

bool overlaps(const PackRect& a, const PackRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace

MaxRects::MaxRects(int width, int height) {
    free_.push_back({0, 0, width, height});
}

bool MaxRects::insert(int w, int h, PackRect& placed) {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    bool found = false;
    for (const PackRect& f : free_) {
        if (w > f.w || h > f.h) continue;
        const int shortSide = std::min(f.w - w, f.h - h);
        const int longSide = std::max(f.w - w, f.h - h);
        // Ties go to the smaller long side: a 60 x 70 box leaves 10 and 30 in a 70 x 100 space, 10
        // and 40 in 100 x 80, so the first wins.
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            bestShort = shortSide;
            bestLong = longSide;
            placed = {f.x, f.y, w, h};
            found = true;
        }
    }
    if (!found) return false;
    split(placed);
    prune();
    return true;
}

void MaxRects::split(const PackRect& used) {
    std::vector<PackRect> next;
    next.reserve(free_.size() + 4);
    for (const PackRect& f : free_) {
        if (!overlaps(f, used)) {
            next.push_back(f);
            continue;
        }
        // Each leftover strip keeps the full height or width, so strips overlap at corners. That
        // is why insert must split every overlapping rectangle, not just the chosen one.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
        if (used.x + used.w < f.x + f.w)
            next.push_back({used.x + used.w, f.y, f.x + f.w - (used.x + used.w), f.h});
        if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.y + used.h < f.y + f.h)
            next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - (used.y + used.h)});
    }
    free_ = std::move(next);
}

void MaxRects::prune() {
    std::vector<bool> dead(free_.size(), false);
    for (size_t i = 0; i < free_.size(); ++i) {
        if (dead[i]) continue;
        for (size_t j = 0; j < free_.size(); ++j) {
            // Skipping dead entries lets one of two identical rectangles survive.
            if (i == j || dead[j]) continue;
            if (contains(free_[j], free_[i])) {
                dead[i] = true;
                break;
            }
        }
    }
    size_t k = 0;
    for (size_t i = 0; i < free_.size(); ++i)
        if (!dead[i]) free_[k++] = free_[i];
    free_.resize(k);
}

} // namespace assetgen::art
