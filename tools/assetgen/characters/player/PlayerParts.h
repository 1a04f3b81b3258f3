#pragma once
#include "common/Frame.h"

#include <vector>

namespace assetgen::characters {

// player_part1..7 for the death burst: head, torso, two arms, two legs, the shotgun.
void drawPlayerParts(std::vector<Frame>& out);

} // namespace assetgen::characters
