#pragma once
// One sprite sheet: trimmed frames packed into a single page.
#include "art/sheet/Trim.h"
#include "common/Frame.h"

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen::art {

struct Placement {
    const Frame* frame = nullptr;
    TrimRect trim;
    int x = 0, y = 0; // top-left of the region in the page; frames are stored upright
};

struct Atlas {
    std::string name; // sheet name without extension, e.g. "game_sprites1"
    int width = 0, height = 0;
    int scale = 1;                     // pixels per design unit
    std::vector<Placement> placements; // in frame-name order
};

constexpr int kGutter = 2;         // transparent pixels between frames, so bilinear sampling never bleeds
constexpr int kMaxPageSide = 2048; // at 1; the art at 2 has twice that

// Packs the frames into the smallest page (up to kMaxPageSide a side) that holds them all. `larger`, when
// given, holds the same frames drawn at a larger scale, in the same order: their pixels shape the trims too.
Atlas packAtlas(std::string name, const std::vector<Frame>& frames,
                const std::vector<Frame>* larger = nullptr);
// The atlas `atOne` of the frames drawn at 1 for the same frames drawn larger (as packAtlas was given
// them): every position and size times their scale, so a frame covers the same part of its page in design
// units at every scale, and a page may be swapped for the other without touching its frames.
Atlas scaleAtlas(const Atlas& atOne, const std::vector<Frame>& framesAtOne, const std::vector<Frame>& larger);
// The page picture, premultiplied ARGB32 (the caller destroys it).
cairo_surface_t* renderPage(const Atlas& atlas);
// Writes NAME.png and NAME.plist into dir.
void writeAtlas(const std::filesystem::path& dir, const Atlas& atlas);

} // namespace assetgen::art
