#pragma once
// Readers for the generated resource tree, shared by the asset tests.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assettest {

// The art drawn at 1 texture pixel per design unit, or at 2 (graphics@2x).
std::filesystem::path graphicsDir(int scale = 1);
constexpr int kScales[] = {1, 2};
std::filesystem::path soundsDir();
std::filesystem::path musicDir();

// asset-names.txt split at its "# ..." headings; each section keeps its heading's first words.
struct NameList {
    std::vector<std::string> frames, sheets, files, sounds, music;
};
NameList readNameList();

struct PlistFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    double offsetX = 0, offsetY = 0;
    bool rotated = false;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    int sourceW = 0, sourceH = 0;
};

struct Plist {
    bool ok = false;
    int format = 0;
    int width = 0, height = 0;
    std::string texture;
    std::vector<PlistFrame> frames;
};
Plist readPlist(const std::filesystem::path& file);

const std::vector<std::string>& sheetNames(); // the four sheets, without extension

struct PvrHeader {
    bool ok = false;
    uint32_t version = 0, flags = 0;
    uint64_t format = 0;
    uint32_t colourSpace = 0, channelType = 0, height = 0, width = 0, depth = 0, surfaces = 0, faces = 0,
             mipmaps = 0, metadata = 0;
    uintmax_t fileSize = 0;
};
PvrHeader readPvrHeader(const std::filesystem::path& file);
// Straight RGBA bytes of a PVR written by the generator, rows from the top.
std::vector<uint8_t> readPvrPixels(const std::filesystem::path& file);

// A PNG as a premultiplied ARGB32 surface, or null.
struct Png {
    cairo_surface_t* surface = nullptr;
    explicit Png(const std::filesystem::path& file);
    ~Png();
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    int width() const;
    int height() const;
    uint32_t pixel(int x, int y) const; // premultiplied ARGB
};

// BMFont text format: every line's key=value pairs by line tag.
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;
    int num(const std::string& key) const;
};
std::vector<FntLine> readFnt(const std::filesystem::path& file);

} // namespace assettest
