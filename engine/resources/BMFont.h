#pragma once
// A parsed AngelCode BMFont (text format) with its page texture, cached by file name.
#include "engine/core/Geometry.h"

#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

struct BMGlyph {
    Rect rect; // in the page, y down (design units once loaded: pixels over the page's scale)
    float xOffset = 0, yOffset = 0, xAdvance = 0;
};

class BMFont {
public:
    // Null (and a recorded missing asset) when the file or its page is missing or malformed. A font is
    // read once: a failed one stays failed until the cache is purged.
    static const BMFont* load(const std::string& fntFile);
    static void purgeCache();
    // Parses the text of a .fnt file; the page texture is loaded from `pageDir`. Glyphs with absurd numbers
    // or outside their page are left out, and `skippedGlyphs` says so (empty when none was).
    static BMFont* parse(const std::string& text, const std::string& pageDir, std::string& error,
                         std::string& skippedGlyphs);
    ~BMFont();
    // Every metric of a font read from a page of `scale` pixels to the design unit, in design units.
    void toDesignUnits(float scale);

    float lineHeight = 0;
    float base = 0;
    Texture2D* page = nullptr; // retained
    std::unordered_map<unsigned, BMGlyph> glyphs;
    std::unordered_map<unsigned long long, float> kernings; // (first << 32 | second) -> amount

    const BMGlyph* glyph(unsigned code) const;
    float kerning(unsigned first, unsigned second) const;
};

} // namespace engine
