#pragma once
// Every sprite frame that is not a character: effects, items, HUD, tutorial and menu pictures.
// Frames are untrimmed; their size is the content size the game lays out with.
#include "common/Frame.h"

#include <vector>

namespace assetgen::art {

void drawFxFrames(std::vector<Frame>& out);        // pellet, streak, grenade, blood, muzzle flash, shell
void drawExplosionFrames(std::vector<Frame>& out); // grenade_explosion01..20.png
void drawItemFrames(std::vector<Frame>& out);      // the seven items and the molehill
void drawHudFrames(std::vector<Frame>& out);       // hud_* icons
void drawTutorialFrames(std::vector<Frame>& out);  // hud_tutorial_*
void drawMenuFrames(std::vector<Frame>& out);      // ui_* buttons and music-panel pieces
void drawPointerFrames(std::vector<Frame>& out);   // the crosshair and the menu focus bracket's corner

} // namespace assetgen::art
