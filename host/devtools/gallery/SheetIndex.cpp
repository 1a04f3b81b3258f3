/*
 * Lists the plists of one folder and pulls the frame names out of their XML, without loading a
 * texture.
 */
#include "host/devtools/gallery/SheetIndex.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace host {

std::vector<std::string> frameNamesOfPlist(const std::string& path) {
    std::vector<std::string> names;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return names;
    const pugi::xml_node root = doc.child("plist").child("dict");
    // In a plist dict a key and its value are siblings, so the value of "frames" is the next dict
    // after that key.
    for (pugi::xml_node key = root.child("key"); key; key = key.next_sibling("key")) {
        if (std::string_view(key.text().get()) != "frames") continue;
        const pugi::xml_node frames = key.next_sibling("dict");
        // Only direct children are visited, so keys inside a frame's own dict aren't taken for
        // names.
        for (pugi::xml_node name = frames.child("key"); name; name = name.next_sibling("key"))
            names.emplace_back(name.text().get());
        break;
    }
    return names;
}

std::vector<SheetFrames> findSheets(const std::string& folder) {
    std::vector<SheetFrames> sheets;
    // With an error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".plist") continue;
        sheets.push_back({entry.path().filename().string(), frameNamesOfPlist(entry.path().string())});
    }
    // Directory order is unspecified; sorting keeps the pages in a stable order.
    std::sort(sheets.begin(), sheets.end(),
              [](const SheetFrames& a, const SheetFrames& b) { return a.plist < b.plist; });
    return sheets;
}

} // namespace host
