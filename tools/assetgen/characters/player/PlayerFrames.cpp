#include "characters/Characters.h"

namespace assetgen::characters {

void drawPlayerFrames(std::vector<Frame>&) {}

} // namespace assetgen::characters
