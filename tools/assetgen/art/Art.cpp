/*
 * Draws the sprite sheets in memory, packs and writes one atlas for each, then adds the textures
 * and the font to the same directory; the contact sheet is produced by a separate call.
 */
#include "art/Art.h"

#include "art/Sheets.h"
#include "art/font/BitmapFont.h"
#include "art/review/Review.h"
#include "art/sheet/Atlas.h"
#include "art/textures/Textures.h"

namespace assetgen::art {

void writeGraphics(const std::filesystem::path& graphicsDir) {
    const std::vector<SheetFrames> sheets = drawSheets();
    for (const SheetFrames& s : sheets)
        writeAtlas(graphicsDir, packAtlas(s.name, s.frames));
    writeTextures(graphicsDir);
    writeFont(graphicsDir);
}

void writeContactSheet(const std::filesystem::path& graphicsDir, const std::filesystem::path& file) {
    writeReview(graphicsDir, file);
}

} // namespace assetgen::art
