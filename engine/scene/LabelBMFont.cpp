/*
 * Turns a UTF-8 string into positioned glyph quads. Here layout() alone fills `lines` and
 * `glyphs`: it splits the text at '\n', wraps each paragraph if a width is set, measures the lines
 * and places the glyphs, y up from the label's lower left. The initialiser and the setters store
 * their value first and call layout() after, and draw() only replays the stored glyphs. measure()
 * and the placing loop in layout() must advance the pen alike, or alignment and content size no
 * longer fit what is drawn.
 */
#include "engine/scene/LabelBMFont.h"

#include "engine/resources/BMFont.h"
#include "engine/resources/Texture2D.h"

#include <algorithm>

namespace engine {

namespace {

// Decodes the UTF-8 sequence at `i` and moves past it; a malformed byte reads as itself.
unsigned nextCode(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    const int extra = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
    // A sequence cut off by the end of the string yields its lead byte alone. `i` has already
    // moved by one, so callers looping on it still make progress.
    if (extra == 0 || i + size_t(extra) > s.size()) return b;
    // Keeps the payload bits of the lead byte: 0xC3 0xA9 has one extra byte, so the mask is 0x1f,
    // leaving 3, and 3 << 6 | 0x29 gives 0xE9.
    unsigned code = b & (0x3fu >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + size_t(k)]);
        // `i` still points just after the lead byte here, so the next call reads the offending
        // byte afresh instead of swallowing it.
        if ((c & 0xc0) != 0x80) return b;
        code = code << 6 | (c & 0x3f);
    }
    i += size_t(extra);
    return code;
}

// Pen advance of a line: glyph advances plus kerning; missing glyphs take no room.
float measure(const BMFont& font, const std::string& line) {
    float pen = 0;
    unsigned prev = 0;
    for (size_t i = 0; i < line.size();) {
        const unsigned code = nextCode(line, i);
        const BMGlyph* g = font.glyph(code);
        // `prev` stays as it was, so kerning applies between the glyphs that end up side by side.
        if (!g) continue;
        pen += font.kerning(prev, code) + g->xAdvance;
        prev = code;
    }
    return pen;
}

// Greedy word wrap of one paragraph; a word longer than the line breaks between characters.
void wrapParagraph(const BMFont& font, const std::string& para, float width, std::vector<std::string>& out) {
    std::string line;
    bool started = false; // the line holds at least one word (perhaps an empty one between two spaces)
    bool wrapped = false;
    // `<=` lets an empty paragraph, or the empty word after a trailing space, have its pass; `pos`
    // then becomes size + 1 and ends the loop.
    for (size_t pos = 0; pos <= para.size();) {
        size_t end = para.find(' ', pos);
        if (end == std::string::npos) end = para.size();
        const std::string word = para.substr(pos, end - pos);
        pos = end + 1;
        if (!started && wrapped && word.empty()) continue; // no leading spaces after a break
        const std::string candidate = started ? line + " " + word : word;
        if (measure(font, candidate) <= width) {
            line = candidate;
            started = true;
            continue;
        }
        // Nothing is pushed when the very first word is too long, which would otherwise leave a
        // blank line above it.
        if (started) out.push_back(line);
        wrapped = true;
        line.clear();
        for (size_t i = 0; i < word.size();) {
            const size_t from = i;
            nextCode(word, i);
            const std::string piece = word.substr(from, i - from);
            // A line takes at least one character even if that alone exceeds the width. With
            // advances of 10, no kerning and a width of 25, "abcde" becomes "ab", "cd" and an open
            // line "e" that the next word may join.
            if (!line.empty() && measure(font, line + piece) > width) {
                out.push_back(line);
                line.clear();
            }
            line += piece;
        }
        started = true;
    }
    // Pushed even when empty, so a blank paragraph keeps its row in the label's height.
    out.push_back(line);
}

} // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return create(text, fntFile, 0, TextAlignment::Center);
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment a) {
    return createAutoreleased<LabelBMFont>(text, fntFile, width, a);
}

bool LabelBMFont::init(const std::string& t, const std::string& fntFile, float width, TextAlignment a) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    font = BMFont::load(fntFile); // a missing font leaves an empty label the game can still use
    text = t;
    lineWidth = width;
    alignment = a;
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& t) {
    if (t == text) return;
    text = t;
    layout();
}

void LabelBMFont::setWidth(float width) {
    if (width == lineWidth) return;
    lineWidth = width;
    layout();
}

void LabelBMFont::setAlignment(TextAlignment a) {
    if (a == alignment) return;
    alignment = a;
    layout();
}

void LabelBMFont::layout() {
    // Cleared before the early return, so a label whose text becomes empty doesn't go on drawing
    // its old glyphs.
    lines.clear();
    glyphs.clear();
    if (!font || text.empty()) {
        setContentSize(Size());
        return;
    }
    // A trailing '\n' counts as the start of one more line: "a\n" gives "a" and "", two line
    // heights.
    for (size_t pos = 0; pos <= text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string para = text.substr(pos, end - pos);
        if (lineWidth > 0)
            wrapParagraph(*font, para, lineWidth, lines);
        else
            lines.push_back(para);
        pos = end + 1;
    }

    float widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, measure(*font, line));
    const float height = font->lineHeight * float(lines.size());
    for (size_t n = 0; n < lines.size(); ++n) {
        // Slack is taken from the widest line, not from `lineWidth`. With a widest line of 100,
        // one of 60 starts at 0, 20 or 40 for left, centre or right.
        const float free = widest - measure(*font, lines[n]);
        float pen = alignment == TextAlignment::Left     ? 0
                    : alignment == TextAlignment::Center ? free * 0.5f
                                                         : free;
        // Rows go down from the top of the box: three lines of height 20 have their tops at 60, 40
        // and 20.
        const float top = height - font->lineHeight * float(n);
        unsigned prev = 0;
        for (size_t i = 0; i < lines[n].size();) {
            const unsigned code = nextCode(lines[n], i);
            const BMGlyph* g = font->glyph(code);
            if (!g) continue;
            pen += font->kerning(prev, code);
            // A glyph without area, as a space may be, adds no quad but still moves the pen.
            // `yOffset` counts down from the line's top, so top 60, offset 4 and glyph height 12
            // put the lower edge at 44.
            if (g->rect.size.width > 0 && g->rect.size.height > 0)
                glyphs.push_back({g->rect, Vec2(pen + g->xOffset, top - g->yOffset - g->rect.size.height)});
            pen += g->xAdvance;
            prev = code;
        }
    }
    setContentSize(Size(widest, height));
}

void LabelBMFont::draw(DrawList& list) {
    if (!font || !font->page || opacity == 0) return;
    const Texture2D* page = font->page;
    const float pw = page->getContentSize().width, ph = page->getContentSize().height; // as the glyphs' rects
    // Colour and opacity are read at draw time, so changing them needs no new layout.
    const Color4B c{color.r, color.g, color.b, opacity};
    for (const Glyph& g : glyphs) {
        const float w = g.rect.size.width, h = g.rect.size.height;
        const float u0 = g.rect.origin.x / pw, u1 = (g.rect.origin.x + w) / pw;
        const float v0 = g.rect.origin.y / ph, v1 = (g.rect.origin.y + h) / ph; // v0 is the glyph's top
        // The lower corners take v1 because the page's y runs down while the label's runs up.
        const DrawVertex quad[4] = {{g.origin, c, u0, v1},
                                    {g.origin + Vec2(w, 0), c, u1, v1},
                                    {g.origin + Vec2(w, h), c, u1, v0},
                                    {g.origin + Vec2(0, h), c, u0, v0}};
        list.addQuad(page, BlendMode::Alpha, quad);
    }
}

} // namespace engine
