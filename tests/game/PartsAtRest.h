#pragma once
#include "Game/effects/BodyExplode.h"

namespace gametest {

// No part of a burst is flying any more.
inline bool PartsAtRest(const BodyExplode* group) {
    for (int i = 0; i < group->partCount; ++i)
        if (group->parts[i]->isFlying) return false;
    return true;
}

} // namespace gametest
