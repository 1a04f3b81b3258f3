// assetgen --out DIR [--icons DIR] [--contact-sheet FILE.png]
// Writes DIR/desktop/{graphics,graphics@2x,sounds,music}. Deterministic: the same bytes on every run.
#include "art/Art.h"
#include "art/icon/AppIcon.h"
#include "audio/Audio.h"
#include "characters/Characters.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path out, contactSheet, icons;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--icons") && i + 1 < argc)
            icons = argv[++i]; // the desktop's icons, outside the game's resources
        else if (!std::strcmp(argv[i], "--contact-sheet") && i + 1 < argc)
            contactSheet = argv[++i];
        else if (!std::strcmp(argv[i], "--dump-characters") && i + 1 < argc) {
            // Developer aid: every character frame as its own untrimmed PNG.
            assetgen::characters::dumpFrames(argv[++i]);
            return 0;
        } else {
            std::fprintf(stderr, "usage: assetgen --out DIR [--icons DIR] [--contact-sheet FILE.png]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen --out DIR [--icons DIR] [--contact-sheet FILE.png]\n");
        return 2;
    }
    const fs::path desktop = out / "desktop";
    for (const char* sub : {"graphics", assetgen::art::kLargerGraphicsDir, "sounds", "music", "levels"})
        fs::create_directories(desktop / sub);

    if (!contactSheet.empty()) {
        // Review from the files themselves, freshly written, so what is shown is what ships.
        assetgen::art::writeGraphics(desktop / "graphics", {});
        assetgen::art::writeContactSheet(desktop / "graphics", contactSheet);
        return 0;
    }
    // Sound and art are independent: one thread each on a two-core machine.
    std::thread sound([&] {
        assetgen::audio::writeSounds(desktop / "sounds");
        assetgen::audio::writeMusic(desktop / "music");
    });
    assetgen::art::writeGraphics(desktop / "graphics", desktop / assetgen::art::kLargerGraphicsDir);
    if (!icons.empty()) assetgen::art::writeAppIcons(icons);
    sound.join();
    return 0;
}
