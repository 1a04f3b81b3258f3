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
    std::vector<Placement> placements; // in frame-name order
};

constexpr int kGutter = 2; // transparent pixels between frames, so bilinear sampling never bleeds

// Packs the frames into the smallest page (up to 4096 x 4096) that holds them all.
Atlas packAtlas(std::string name, const std::vector<Frame>& frames);
// The page picture, premultiplied ARGB32 (the caller destroys it).
cairo_surface_t* renderPage(const Atlas& atlas);
// Writes NAME.png and NAME.plist into dir.
void writeAtlas(const std::filesystem::path& dir, const Atlas& atlas);

} // namespace assetgen::art
