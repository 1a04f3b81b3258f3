#pragma once
// A tiny sprite sheet written at test time: "quad.png" (16x16, upright) and "rot.png" (16x8, stored turned
// clockwise), both in four colours: top left red, top right green, bottom left blue, bottom right white.
#include "HostTest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hosttest {

// Writes sheet.png and sheet.plist into `dir`; returns the plist's path.
inline std::string writeFixtureSheet(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(page, nullptr, 0);
    auto fill = [&](int x, int y, int w, int h, engine::Color4B c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(page, &r, SDL_MapRGBA(page->format, c.r, c.g, c.b, c.a));
    };
    fill(0, 0, 8, 8, kRed), fill(8, 0, 8, 8, kGreen), fill(0, 8, 8, 8, kBlue), fill(8, 8, 8, 8, kWhite);
    // rot.png turned clockwise into 8x16 at (20, 0): its left column became the top row.
    fill(20, 0, 4, 8, kBlue), fill(24, 0, 4, 8, kRed), fill(24, 8, 4, 8, kGreen), fill(20, 8, 4, 8, kWhite);
    IMG_SavePNG(page, (dir / "sheet.png").c_str());
    SDL_FreeSurface(page);

    auto frame = [](const char* name, const char* rect, bool rotated, const char* size) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
               "</string><key>offset</key><string>{0,0}</string><key>rotated</key>" +
               (rotated ? "<true/>" : "<false/>") + "<key>sourceColorRect</key><string>{{0,0}," + size +
               "}</string><key>sourceSize</key><string>" + size + "</string></dict>";
    };
    std::ofstream plist(dir / "sheet.plist");
    plist
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
        << frame("quad.png", "{{0,0},{16,16}}", false, "{16,16}")
        << frame("rot.png", "{{20,0},{16,8}}", true, "{16,8}")
        << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key>"
           "<string>{64,32}</string><key>textureFileName</key><string>sheet.png</string></dict></dict></"
           "plist>\n";
    return (dir / "sheet.plist").string();
}

} // namespace hosttest
