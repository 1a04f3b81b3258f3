/*
 * Turns a text font description into glyph metrics, kerning pairs and a page texture, and keeps
 * the result cached per font file. Loading resolves the path, looks in the cache, reads the bytes,
 * parses them line by line, then divides the metrics by the art's scale. The order matters: glyph
 * rectangles are checked against the page in its own pixels, so the division must come after
 * parsing. The cache owns the fonts and hands out plain pointers, which dangle once it is purged.
 */
#include "engine/resources/BMFont.h"

#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace engine {

namespace {

// One line of the text format: a tag and its key=value pairs (values may be quoted).
struct FntLine {
    std::string tag;
    std::unordered_map<std::string, std::string> values;

    // True only when the whole value is a decimal number: "12" passes, "12a" does not. The empty
    // check is needed because strtol stops at once on an empty string, which would pass as 0. A
    // value too big for a long comes back clamped to its limit, so callers must still check the
    // range.
    bool number(const char* key, long& out) const {
        auto it = values.find(key);
        if (it == values.end() || it->second.empty()) return false;
        char* end = nullptr;
        out = std::strtol(it->second.c_str(), &end, 10);
        return *end == '\0';
    }
};

// Quoted values keep their spaces: page id=0 file="a b.png" gives the tag page, id 0 and file a
// b.png. A carriage return counts as space, so files with Windows line ends read the same.
FntLine splitLine(const std::string& line) {
    FntLine out;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
    };
    skipSpace();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        out.tag += line[i++];
    for (skipSpace(); i < line.size(); skipSpace()) {
        const size_t eq = line.find('=', i);
        // Trailing text without an equals sign is dropped.
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i), value;
        i = eq + 1;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // A quote that is never closed takes the rest of the line.
            value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                value += line[i++];
        }
        // A key given twice keeps its last value.
        out.values[key] = value;
    }
    return out;
}

// Larger than any font page we make: offsets, sizes and advances past it are nonsense.
constexpr long kMaxExtent = 16384;
constexpr long kMaxCode = 0x10ffff;

bool withinExtent(long v) {
    return v >= -kMaxExtent && v <= kMaxExtent;
}

// MALFORMED fails the whole font, while ABSURD costs just the one glyph.
enum class GlyphRead { OK, MALFORMED, ABSURD };

// Sets code and glyph only when it returns OK. Negative sizes are malformed, but offsets and
// advances may be negative down to the extent limit.
GlyphRead readGlyph(const FntLine& line, unsigned& code, long& page, BMGlyph& glyph) {
    long id, x, y, w, h, xo, yo, adv;
    page = 0;
    if (!line.number("id", id) || !line.number("x", x) || !line.number("y", y) || !line.number("width", w) ||
        !line.number("height", h) || !line.number("xoffset", xo) || !line.number("yoffset", yo) ||
        !line.number("xadvance", adv) || id < 0 || w < 0 || h < 0)
        return GlyphRead::MALFORMED;
    // The page is optional: without the key it stays 0, the one page that is drawn from.
    line.number("page", page);
    if (id > kMaxCode || !withinExtent(x) || !withinExtent(y) || w > kMaxExtent || h > kMaxExtent ||
        !withinExtent(xo) || !withinExtent(yo) || !withinExtent(adv))
        return GlyphRead::ABSURD;
    code = unsigned(id);
    glyph.rect = Rect(float(x), float(y), float(w), float(h));
    glyph.xOffset = float(xo);
    glyph.yOffset = float(yo);
    glyph.xAdvance = float(adv);
    return GlyphRead::OK;
}

// The rectangle must still be in page pixels. Touching the far edge is allowed: x 200 with width
// 56 fits a page 256 wide.
bool insidePage(const Rect& r, const Texture2D& page) {
    return r.origin.x >= 0 && r.origin.y >= 0 && r.getMaxX() <= float(page.getPixelsWide()) &&
           r.getMaxY() <= float(page.getPixelsHigh());
}

// The glyphs a font leaves out, told in one line for the font.
struct SkippedGlyphs {
    size_t count = 0;
    std::string first;
    void add(const std::string& why) {
        if (count++ == 0) first = why;
    }
    std::string text() const {
        if (count == 0) return "";
        return std::to_string(count) + (count == 1 ? " glyph" : " glyphs") + " skipped, the first: " + first;
    }
};

// Owns its fonts: what is still cached at exit is freed with it.
struct FontCache {
    std::unordered_map<std::string, BMFont*> fonts;
    ~FontCache() { clear(); }
    void clear() {
        for (auto& [path, font] : fonts)
            delete font; // null for a font that failed
        fonts.clear();
    }
};

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

// The first code fills the upper 32 bits and the second the lower, so (65, 86) and (86, 65) are
// different pairs. The cast must come before the shift, since shifting a 32-bit value by 32 is
// undefined.
unsigned long long kerningKey(unsigned first, unsigned second) {
    return static_cast<unsigned long long>(first) << 32 | second;
}

} // namespace

BMFont* BMFont::parse(const std::string& text, const std::string& pageDir, std::string& error,
                      std::string& skippedGlyphs) {
    // Held by a unique_ptr so that the early returns below free the half-built font.
    auto font = std::make_unique<BMFont>();
    std::istringstream in(text);
    std::string raw, pageFile;
    bool haveCommon = false;
    int lineNumber = 0;
    SkippedGlyphs skipped;
    std::unordered_map<unsigned, int> glyphLines; // where each glyph was read, for the report
    while (std::getline(in, raw)) {
        ++lineNumber;
        const FntLine line = splitLine(raw);
        long a, b, amount;
        if (line.tag == "common") {
            if (!line.number("lineHeight", a) || !line.number("base", b) || a <= 0 || a > kMaxExtent ||
                !withinExtent(b)) {
                error = "bad common line";
                return nullptr;
            }
            font->lineHeight = float(a);
            font->base = float(b);
            haveCommon = true;
        } else if (line.tag == "page") {
            if (line.number("id", a) && a == 0)
                pageFile = line.values.count("file") ? line.values.at("file") : "";
        } else if (line.tag == "char") {
            unsigned code;
            long page;
            BMGlyph glyph;
            const GlyphRead read = readGlyph(line, code, page, glyph);
            if (read == GlyphRead::MALFORMED) {
                error = "bad char on line " + std::to_string(lineNumber);
                return nullptr;
            }
            if (read == GlyphRead::ABSURD) {
                skipped.add("absurd numbers on line " + std::to_string(lineNumber));
            } else if (page == 0) { // we draw from one page
                font->glyphs[code] = glyph;
                glyphLines[code] = lineNumber;
            }
        } else if (line.tag == "kerning") {
            // A bad kerning line is ignored without a report; the font merely lacks that pair.
            if (line.number("first", a) && line.number("second", b) && line.number("amount", amount) &&
                a >= 0 && b >= 0 && a <= kMaxCode && b <= kMaxCode && withinExtent(amount))
                font->kernings[kerningKey(unsigned(a), unsigned(b))] = float(amount);
        }
    }
    if (!haveCommon || pageFile.empty()) {
        error = haveCommon ? "no page 0" : "no common line";
        return nullptr;
    }
    const std::string pagePath = pageDir.empty() ? pageFile : pageDir + "/" + pageFile;
    font->page = TextureCache::instance().addImage(pagePath);
    if (!font->page) {
        error = "page " + pagePath + " missing";
        return nullptr;
    }
    // Pairs with the release in the destructor, which runs for any non-null page, so no return may
    // come between the lookup and this line.
    font->page->retain();
    // Done after the loop because the page's size is known only once its texture is loaded.
    std::erase_if(font->glyphs, [&](const auto& entry) {
        if (insidePage(entry.second.rect, *font->page)) return false;
        skipped.add("the glyph on line " + std::to_string(glyphLines[entry.first]) + " lies outside its " +
                    std::to_string(font->page->getPixelsWide()) + "x" +
                    std::to_string(font->page->getPixelsHigh()) + " page");
        return true;
    });
    skippedGlyphs = skipped.text();
    return font.release();
}

// Not repeatable: a second call would divide again. At scale 2, a glyph 64 pixels wide with an
// advance of 70 becomes 32 wide with an advance of 35.
void BMFont::toDesignUnits(float s) {
    if (s == 1) return;
    lineHeight /= s, base /= s;
    for (auto& [code, g] : glyphs) {
        g.rect =
            Rect(g.rect.origin.x / s, g.rect.origin.y / s, g.rect.size.width / s, g.rect.size.height / s);
        g.xOffset /= s, g.yOffset /= s, g.xAdvance /= s;
    }
    for (auto& [pair, amount] : kernings)
        amount /= s;
}

// A font that fails stays failed (cached as null): it is reported once, not once per label. Cached by the
// file of the art at 1: its metrics are in design units, the same at every scale.
const BMFont* BMFont::load(const std::string& fntFile) {
    const std::string path = FileUtils::instance().fullPathForFilename(fntFile);
    const std::string key = FileUtils::scaledPath(path, 1);
    auto& cache = fontCache().fonts;
    if (auto it = cache.find(key); it != cache.end()) {
        // A cached failure still counts as a miss for every lookup.
        if (!it->second) AssetLog::recordMissing(fntFile);
        return it->second;
    }

    std::vector<uint8_t> bytes;
    if (!FileUtils::instance().readFile(path, bytes)) {
        AssetLog::recordMissing(fntFile,
                                FileUtils::instance().isFileExist(path) ? path + ": cannot read file" : "");
        // Returns before the cache is touched, so a later call tries the file again.
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    // The page's file name is taken relative to the font's own directory: fonts/a.fnt naming a.png
    // loads fonts/a.png.
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash);
    std::string error, skipped;
    BMFont* font = parse(std::string(bytes.begin(), bytes.end()), dir, error, skipped);
    if (!font) {
        AssetLog::recordMissing(fntFile, path + ": malformed font: " + error);
    } else if (!skipped.empty()) {
        std::fprintf(stderr, "%s: %s\n", AssetLog::printable(path).c_str(), skipped.c_str());
    }
    if (font) font->toDesignUnits(float(FileUtils::scaleOfPath(path)));
    // Ownership passes to the cache here, and a null from a failed parse is stored too.
    cache.emplace(key, font);
    return font;
}

// Deletes the fonts, so pointers from earlier loads must not be used afterwards.
void BMFont::purgeCache() {
    fontCache().clear();
}

BMFont::~BMFont() {
    // The page is null when parsing stopped before a texture was found.
    if (page) page->release();
}

// Null when the font has no such glyph, including those skipped while parsing.
const BMGlyph* BMFont::glyph(unsigned code) const {
    auto it = glyphs.find(code);
    return it == glyphs.end() ? nullptr : &it->second;
}

float BMFont::kerning(unsigned first, unsigned second) const {
    auto it = kernings.find(kerningKey(first, second));
    return it == kernings.end() ? 0.0f : it->second;
}

} // namespace engine
