#pragma once
#include "common/Frame.h"

#include <vector>

namespace assetgen::characters {

// zombieK_part1..6: head, torso, two arms, two legs, each with a red cut face.
void drawZombieParts(int kind, std::vector<Frame>& out);

} // namespace assetgen::characters
