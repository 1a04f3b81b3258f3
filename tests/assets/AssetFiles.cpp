/*
 * Turns name lists, plists, PVR files, PNGs and bitmap fonts into plain values for the tests to
 * compare. A failed read mostly shows in the result instead of stopping the test: ok stays false
 * for a plist or PVR header, the surface is null for a PNG, and a text file that cannot be opened
 * gives empty lists. A test therefore has to check for these, or it may loop over nothing and
 * pass. The directory functions only build paths and do not look at the disk.
 */
#include "AssetFiles.h"

#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

// The list beside these tests, or where a program of another folder says.
#ifndef GF_ASSET_NAMES
#define GF_ASSET_NAMES GF_TEST_SOURCE_DIR "/asset-names.txt"
#endif

namespace assettest {

namespace fs = std::filesystem;

// The generator's own tree: the art and sound as drawn and synthesised, before the shipped tree compresses
// it.
fs::path graphicsDir(int scale) {
    // Any scale but 1 leads to the art at 2.
    return fs::path(GF_GENERATED_DIR) / "desktop" / (scale == 1 ? "graphics" : "graphics@2x");
}
fs::path soundsDir() {
    return fs::path(GF_GENERATED_DIR) / "desktop" / "sounds";
}
fs::path musicDir() {
    return fs::path(GF_GENERATED_DIR) / "desktop" / "music";
}

NameList readNameList() {
    NameList out;
    std::ifstream in(GF_ASSET_NAMES);
    // Points at the list being filled. It is null before the first heading and under an unknown
    // one, and names found there are dropped.
    std::vector<std::string>* section = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (line.rfind("# Sprite frames", 0) == 0)
                section = &out.frames;
            else if (line.rfind("# Sheets", 0) == 0)
                section = &out.sheets;
            else if (line.rfind("# Texture", 0) == 0)
                section = &out.files;
            else if (line.rfind("# Sound", 0) == 0)
                section = &out.sounds;
            else if (line.rfind("# Music", 0) == 0)
                section = &out.music;
            else
                section = nullptr; // the banners are counted by pattern
            continue;
        }
        if (section) section->push_back(line);
    }
    return out;
}

const std::vector<std::string>& sheetNames() {
    static const std::vector<std::string> names{"game_sprites1", "game_sprites2", "game_sprites3",
                                                "explosions"};
    return names;
}

namespace {

// A plist dictionary is a flat run of key and value elements, so the value is the element right
// after its key. A missing key gives a null node, whose text and name read as empty, so lookups
// can be chained without checks.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == key) return k.next_sibling();
    return {};
}

} // namespace

// Sets ok only after the last frame. One malformed frame ends the reading with ok false, while the
// frames before it stay in the result.
Plist readPlist(const fs::path& file) {
    Plist p;
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return p;
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames"), meta = valueOf(root, "metadata");
    if (!frames || !meta) return p;
    p.format = valueOf(meta, "format").text().as_int();
    std::sscanf(valueOf(meta, "size").text().get(), "{%d,%d}", &p.width, &p.height);
    p.texture = valueOf(meta, "textureFileName").text().get();
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        PlistFrame f;
        f.name = k.text().get();
        const pugi::xml_node d = k.next_sibling("dict");
        // sscanf returns how many numbers it stored: "{{2,3},{40,50}}" gives 4, and an absent
        // key's empty text gives a count that fails the test.
        if (std::sscanf(valueOf(d, "frame").text().get(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w, &f.h) != 4 ||
            std::sscanf(valueOf(d, "offset").text().get(), "{%lf,%lf}", &f.offsetX, &f.offsetY) != 2 ||
            std::sscanf(valueOf(d, "sourceColorRect").text().get(), "{{%d,%d},{%d,%d}}", &f.sx, &f.sy, &f.sw,
                        &f.sh) != 4 ||
            std::sscanf(valueOf(d, "sourceSize").text().get(), "{%d,%d}", &f.sourceW, &f.sourceH) != 2)
            return p;
        // A plist boolean is the element's name, not its text.
        const std::string rotated = valueOf(d, "rotated").name();
        if (rotated != "true" && rotated != "false") return p;
        f.rotated = rotated == "true";
        p.frames.push_back(f);
    }
    p.ok = true;
    return p;
}

namespace {

// Least significant byte first: 01 02 00 00 gives 513. The caller makes sure that four bytes exist
// from at.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Cut to what was really read, so a short or unopened file shows in the size.
std::vector<uint8_t> readBytes(const fs::path& file, size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> b(count);
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(count));
    b.resize(size_t(in.gcount()));
    return b;
}

} // namespace

PvrHeader readPvrHeader(const fs::path& file) {
    PvrHeader h;
    const std::vector<uint8_t> b = readBytes(file, 52);
    if (b.size() < 52) return h;
    h.version = u32(b, 0);
    h.flags = u32(b, 4);
    h.format = uint64_t(u32(b, 8)) | uint64_t(u32(b, 12)) << 32;
    h.colourSpace = u32(b, 16);
    h.channelType = u32(b, 20);
    // Height comes before width in the header.
    h.height = u32(b, 24);
    h.width = u32(b, 28);
    h.depth = u32(b, 32);
    h.surfaces = u32(b, 36);
    h.faces = u32(b, 40);
    h.mipmaps = u32(b, 44);
    h.metadata = u32(b, 48);
    h.fileSize = fs::file_size(file);
    h.ok = true;
    return h;
}

// Drops just the 52 bytes of the fixed header, so the pixels must follow it directly. Unlike
// readPvrHeader, a missing file throws here, from file_size.
std::vector<uint8_t> readPvrPixels(const fs::path& file) {
    std::vector<uint8_t> b = readBytes(file, size_t(fs::file_size(file)));
    if (b.size() < 52) return {};
    b.erase(b.begin(), b.begin() + 52);
    return b;
}

Png::Png(const fs::path& file) {
    surface = cairo_image_surface_create_from_png(file.c_str());
    // Cairo returns an error surface instead of null when loading fails, so the status decides.
    // Null then marks the failure for the other methods.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
}

Png::~Png() {
    if (surface) cairo_surface_destroy(surface);
}

int Png::width() const {
    return surface ? cairo_image_surface_get_width(surface) : 0;
}
int Png::height() const {
    return surface ? cairo_image_surface_get_height(surface) : 0;
}

// Needs a loaded surface and a point inside it, as neither is checked. The stride is in bytes and
// may exceed four times the width, so the row is found in bytes before x counts whole pixels.
uint32_t Png::pixel(int x, int y) const {
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x];
}

// An absent key reads as -1; a value that does not start with a number makes stoi throw.
int FntLine::num(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? -1 : std::stoi(it->second);
}

std::vector<FntLine> readFnt(const fs::path& file) {
    std::vector<FntLine> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream s(line);
        FntLine l;
        s >> l.tag;
        for (std::string kv; s >> kv;) {
            const size_t eq = kv.find('=');
            if (eq == std::string::npos) continue;
            std::string v = kv.substr(eq + 1);
            if (!v.empty() && v.front() == '"') { // quoted values may hold spaces
                // Splitting at spaces cuts face="Two Words" after Two, so pieces are joined until
                // one ends in a quote. The size test keeps a lone opening quote from passing as
                // its own closing one. A run of spaces comes back as a single space.
                while (v.size() < 2 || v.back() != '"') {
                    std::string more;
                    if (!(s >> more)) break;
                    v += " " + more;
                }
                v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
            }
            l.values[kv.substr(0, eq)] = v;
        }
        out.push_back(l);
    }
    return out;
}

} // namespace assettest
