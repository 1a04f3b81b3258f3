/*
 * Loads a sprite sheet from its plist and the PNG page named in it, then rebuilds single frames at
 * their untrimmed size. readSheet fills in the frame records, and extractFrame uses them to copy
 * pixels out of the page, undoing the trimming and the quarter turn. The Sheet owns the page,
 * while each extracted picture belongs to the caller.
 */
#include "art/review/SheetReader.h"

#include <pugixml.hpp>

#include <cstdio>

namespace assetgen::art {

// Also covers a failed page load, where cairo returns an error surface that may be destroyed like
// any other.
Sheet::~Sheet() {
    if (page) cairo_surface_destroy(page);
}

// Expects a fresh Sheet, since frames are appended and page is overwritten.
bool readSheet(const std::filesystem::path& plist, Sheet& out) {
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str())) return false;
    out.name = plist.stem().string();
    const pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames, metadata;
    // A plist dict is a flat list in which each key is followed by its value, so the value is the
    // key's next sibling.
    for (pugi::xml_node k = root.child("key"); k; k = k.next_sibling("key")) {
        if (std::string(k.text().get()) == "frames")
            frames = k.next_sibling();
        else if (std::string(k.text().get()) == "metadata")
            metadata = k.next_sibling();
    }
    std::string texture;
    for (pugi::xml_node k = metadata.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == "textureFileName") texture = k.next_sibling().text().get();
    out.page = cairo_image_surface_create_from_png((plist.parent_path() / texture).c_str());
    if (cairo_surface_status(out.page) != CAIRO_STATUS_SUCCESS) return false;
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        SheetFrame f;
        f.name = k.text().get();
        const pugi::xml_node d = k.next_sibling("dict");
        for (pugi::xml_node e = d.child("key"); e; e = e.next_sibling("key")) {
            const std::string key = e.text().get();
            // A plist boolean is an empty element called true or false, so rotated is read from
            // the element's name and the other values from its text.
            const pugi::xml_node v = e.next_sibling();
            const char* s = v.text().get();
            if (key == "frame")
                std::sscanf(s, "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w, &f.h);
            else if (key == "rotated")
                f.rotated = std::string(v.name()) == "true";
            else if (key == "sourceColorRect")
                std::sscanf(s, "{{%d,%d},", &f.sx, &f.sy);
            else if (key == "sourceSize")
                std::sscanf(s, "{%d,%d}", &f.sourceW, &f.sourceH);
        }
        out.frames.push_back(f);
    }
    return true;
}

cairo_surface_t* extractFrame(const Sheet& sheet, const SheetFrame& f) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.sourceW, f.sourceH);
    cairo_surface_flush(out);
    cairo_surface_flush(sheet.page);
    const int ps = cairo_image_surface_get_stride(sheet.page) / 4,
              os = cairo_image_surface_get_stride(out) / 4;
    const auto* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sheet.page));
    auto* dst = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(out));
    for (int dy = 0; dy < f.h; ++dy)
        for (int dx = 0; dx < f.w; ++dx) {
            // A rotated region is h wide and w high, and the picture's top row is its right
            // column. With w 3, h 2 and the region at (10, 20), pixel (0, 0) comes from (11, 20)
            // and pixel (2, 1) from (10, 22).
            const int px = f.rotated ? f.x + f.h - 1 - dy : f.x + dx;
            const int py = f.rotated ? f.y + dx : f.y + dy;
            dst[size_t(f.sy + dy) * size_t(os) + size_t(f.sx + dx)] =
                src[size_t(py) * size_t(ps) + size_t(px)];
        }
    cairo_surface_mark_dirty(out);
    return out;
}

} // namespace assetgen::art
