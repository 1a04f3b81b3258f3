#pragma once
// Which frame goes into which sheet. Names are unique across sheets.
#include "common/Frame.h"

#include <string>
#include <vector>

namespace assetgen::art {

struct SheetFrames {
    std::string name; // "game_sprites1", ...
    std::vector<Frame> frames;
};

// game_sprites1: zombie kind 1 and the player; game_sprites2: zombie kind 2, HUD, tutorial and menu
// pieces; game_sprites3: zombie kind 3, effects and items; explosions: the fireball.
std::vector<SheetFrames> drawSheets();

} // namespace assetgen::art
