#pragma once
// Reads a sheet back from its plist and page, as the game would.
#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen::art {

struct SheetFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0; // region in the page (w, h as displayed)
    bool rotated = false;
    int sx = 0, sy = 0; // trimmed box inside the source
    int sourceW = 0, sourceH = 0;
};

struct Sheet {
    std::string name;
    cairo_surface_t* page = nullptr; // owned
    std::vector<SheetFrame> frames;
    ~Sheet();
};

// False when the sheet is missing or malformed.
bool readSheet(const std::filesystem::path& plist, Sheet& out);
// The untrimmed picture of one frame (the caller destroys it).
cairo_surface_t* extractFrame(const Sheet& sheet, const SheetFrame& f);

} // namespace assetgen::art
