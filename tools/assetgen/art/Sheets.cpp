/*
 * Builds the four sheets in a fixed order, each as a name and a list of frames. Several draw
 * functions receive the same vector in turn, so each must append to it and leave the frames
 * already there alone.
 */
#include "art/Sheets.h"

#include "art/pictures/Pictures.h"
#include "characters/Characters.h"

namespace assetgen::art {

std::vector<SheetFrames> drawSheets() {
    std::vector<SheetFrames> sheets(4);
    sheets[0].name = "game_sprites1";
    characters::drawZombieFrames(1, sheets[0].frames);
    characters::drawPlayerFrames(sheets[0].frames);

    sheets[1].name = "game_sprites2";
    characters::drawZombieFrames(2, sheets[1].frames);
    drawHudFrames(sheets[1].frames);
    drawTutorialFrames(sheets[1].frames);
    drawMenuFrames(sheets[1].frames);
    drawPointerFrames(sheets[1].frames);

    sheets[2].name = "game_sprites3";
    characters::drawZombieFrames(3, sheets[2].frames);
    drawFxFrames(sheets[2].frames);
    drawItemFrames(sheets[2].frames);

    sheets[3].name = "explosions";
    drawExplosionFrames(sheets[3].frames);
    return sheets;
}

} // namespace assetgen::art
