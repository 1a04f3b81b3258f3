#include "common/DrawScale.h"

namespace assetgen {

namespace {
thread_local int current = 1; // each scale is drawn on a thread of its own
} // namespace

int drawScale() {
    return current;
}

ScopedDrawScale::ScopedDrawScale(int scale) : previous(current) {
    current = scale;
}

ScopedDrawScale::~ScopedDrawScale() {
    current = previous;
}

} // namespace assetgen
