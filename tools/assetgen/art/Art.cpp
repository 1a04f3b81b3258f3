/*
 * Draws every picture once per scale, writing textures and font at once but keeping the sheet
 * frames in memory. Both sets are then packed together, so the larger atlas is derived from the
 * one laid out at 1.
 */
#include "art/Art.h"

#include "art/Sheets.h"
#include "art/font/BitmapFont.h"
#include "art/review/Review.h"
#include "art/sheet/Atlas.h"
#include "art/textures/Textures.h"
#include "common/DrawScale.h"

#include <thread>

namespace assetgen::art {

namespace {

std::vector<SheetFrames> drawAll(const std::filesystem::path& dir, int scale) {
    // Must come before any drawing: a Canvas built without a scale takes drawScale().
    const ScopedDrawScale at(scale);
    std::vector<SheetFrames> sheets = drawSheets();
    writeTextures(dir);
    writeFont(dir);
    return sheets;
}

} // namespace

void writeGraphics(const std::filesystem::path& graphicsDir, const std::filesystem::path& largerDir) {
    // The larger pass has four times the pixels: a thread of its own, beside the one at 1.
    std::vector<SheetFrames> larger;
    std::thread twice;
    if (!largerDir.empty()) twice = std::thread([&] { larger = drawAll(largerDir, 2); });
    const std::vector<SheetFrames> sheets = drawAll(graphicsDir, 1);
    // `larger` belongs to the other thread until this join. The loop then pairs sheets by index,
    // so both passes must return them in the same order.
    if (twice.joinable()) twice.join();
    for (size_t i = 0; i < sheets.size(); ++i) {
        const std::vector<Frame>* big = larger.empty() ? nullptr : &larger[i].frames;
        const Atlas atOne = packAtlas(sheets[i].name, sheets[i].frames, big);
        writeAtlas(graphicsDir, atOne);
        if (big) writeAtlas(largerDir, scaleAtlas(atOne, sheets[i].frames, *big));
    }
}

void writeContactSheet(const std::filesystem::path& graphicsDir, const std::filesystem::path& file) {
    writeReview(graphicsDir, file);
}

} // namespace assetgen::art
