#pragma once
// font.fnt and font.png: the labels' bitmap font, printable ASCII, white glyphs with a dark outline
// so that a label's colour tint multiplies into clean coloured text.
#include <filesystem>

namespace assetgen::art {

constexpr double kFontPixelSize =
    40; // em size: capitals 29 px plus the outline; "MUSIC No.10" fits its 300-unit slot
constexpr double kFontOutline = 3;    // pixels of outline around every glyph
constexpr int kFontLetterSpacing = 1; // added to each advance so neighbouring outlines do not bite

void writeFont(const std::filesystem::path& graphicsDir);

} // namespace assetgen::art
