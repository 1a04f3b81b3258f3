/*
 * Turns a packed atlas into property-list text and writes it to disk. The text is built whole in
 * memory, one dictionary per placement followed by the sheet's metadata, and only then goes to the
 * file. Sheet positions come from the placement, while trim and source size describe the frame
 * before packing.
 */
#include "art/sheet/Plist.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace assetgen::art {

namespace {

// Works in a single pass, so the ampersands it inserts are not escaped again. Quotes stay as they
// are, since the results go into element text, not attributes.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Formats with two placeholders ignore the trailing zeros. Four ints of up to 11 characters plus
// braces and commas fit in the buffer.
std::string fmt(const char* format, int a, int b, int c = 0, int d = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, format, a, b, c, d);
    return buf;
}

void frameEntry(std::string& out, const Placement& p) {
    const Frame& f = *p.frame;
    const TrimRect& t = p.trim;
    // Offset: centre of the trimmed box minus centre of the frame, y up. Trim keeps it whole.
    const int ox = (2 * t.x + t.w - f.width) / 2;
    // The subtraction is reversed because trim counts y downwards: with height 64, t.y 4 and t.h
    // 16, the result is 20, above the centre.
    const int oy = (f.height - 2 * t.y - t.h) / 2;
    out += "\t\t<key>" + escaped(f.name) + "</key>\n\t\t<dict>\n";
    out += "\t\t\t<key>frame</key>\n\t\t\t<string>" + fmt("{{%d,%d},{%d,%d}}", p.x, p.y, t.w, t.h) +
           "</string>\n";
    out += "\t\t\t<key>offset</key>\n\t\t\t<string>" + fmt("{%d,%d}", ox, oy) + "</string>\n";
    out += "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"; // the format has the key; our frames are upright
    out += "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>" + fmt("{{%d,%d},{%d,%d}}", t.x, t.y, t.w, t.h) +
           "</string>\n";
    out += "\t\t\t<key>sourceSize</key>\n\t\t\t<string>" + fmt("{%d,%d}", f.width, f.height) + "</string>\n";
    out += "\t\t</dict>\n";
}

} // namespace

std::string plistText(const Atlas& atlas) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    out += "\t<key>frames</key>\n\t<dict>\n";
    for (const Placement& p : atlas.placements)
        frameEntry(out, p);
    out += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n";
    out += "\t\t<key>format</key>\n\t\t<integer>2</integer>\n";
    out += "\t\t<key>size</key>\n\t\t<string>" + fmt("{%d,%d}", atlas.width, atlas.height) + "</string>\n";
    out += "\t\t<key>textureFileName</key>\n\t\t<string>" + escaped(atlas.name) + ".png</string>\n";
    out += "\t</dict>\n</dict>\n</plist>\n";
    return out;
}

void writePlist(const std::filesystem::path& file, const Atlas& atlas) {
    const std::string text = plistText(atlas);
    // Binary mode keeps the newlines identical on every platform.
    std::ofstream f(file, std::ios::binary);
    f << text;
    // A failed open also lands here, because writing to a failed stream does nothing and leaves it
    // failed; the whole tool then exits.
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
        std::exit(1);
    }
}

} // namespace assetgen::art
