#pragma once
// Review pictures for a person: characters assembled from their frames, with the hit zones drawn.
#include "common/Frame.h"

#include <vector>

namespace assetgen::characters {

std::vector<Frame> reviewSheets(const std::vector<Frame>& frames);

} // namespace assetgen::characters
