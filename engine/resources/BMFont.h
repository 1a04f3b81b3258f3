#pragma once
// A parsed AngelCode BMFont (text format) with its page texture, cached by file name.
#include "engine/core/Geometry.h"

#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

struct BMGlyph {
    Rect rect; // in the page, y down
    float xOffset = 0, yOffset = 0, xAdvance = 0;
};

class BMFont {
public:
    // Null (and a recorded missing asset) when the file or its page is missing or malformed.
    static const BMFont* load(const std::string& fntFile);
    static void purgeCache();
    // Parses the text of a .fnt file; the page texture is loaded from `pageDir`.
    static BMFont* parse(const std::string& text, const std::string& pageDir, std::string& error);
    ~BMFont();

    float lineHeight = 0;
    float base = 0;
    Texture2D* page = nullptr; // retained
    std::unordered_map<unsigned, BMGlyph> glyphs;
    std::unordered_map<unsigned long long, float> kernings; // (first << 32 | second) -> amount

    const BMGlyph* glyph(unsigned code) const;
    float kerning(unsigned first, unsigned second) const;
};

} // namespace engine
