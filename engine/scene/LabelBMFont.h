#pragma once
// Text in a bitmap font (AngelCode BMFont text format). The label lays its glyphs out once per change:
// words wrap at the line width (0 = no wrapping; a word longer than the line breaks between characters),
// '\n' starts a new line, lines align left, centre or right within the widest line. Its content size is
// the laid-out text's box: the widest line × lines × line height; anchor (0.5, 0.5) by default. Glyphs
// the font lacks are skipped; a missing font leaves the label empty.
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class BMFont;

enum class TextAlignment { Left, Center, Right };

class LabelBMFont : public Node {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float lineWidth,
                               TextAlignment alignment);
    using Node::init;
    bool init(const std::string& text, const std::string& fntFile, float lineWidth, TextAlignment alignment);

    void setString(const std::string& text); // the same text again does no work
    const std::string& getString() const { return text; }
    void setWidth(float lineWidth);
    float getWidth() const { return lineWidth; }
    void setAlignment(TextAlignment a);
    TextAlignment getAlignment() const { return alignment; }
    // The lines as laid out (after wrapping), for tests and tools.
    const std::vector<std::string>& getLines() const { return lines; }

    void draw(DrawList& list) override;

private:
    void layout();

    struct Glyph {
        Rect rect;   // in the font page, y down
        Vec2 origin; // lower left in label space
    };
    const BMFont* font = nullptr; // owned by the font cache
    std::string text;
    float lineWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    std::vector<std::string> lines;
    std::vector<Glyph> glyphs;
};

} // namespace engine
