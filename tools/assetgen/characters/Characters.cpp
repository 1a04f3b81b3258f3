#include "characters/Characters.h"

namespace assetgen::characters {

void drawPlayerFrames(std::vector<Frame>&) {}
void drawZombieFrames(int, std::vector<Frame>&) {}
void dumpFrames(const std::filesystem::path&) {}

} // namespace assetgen::characters
