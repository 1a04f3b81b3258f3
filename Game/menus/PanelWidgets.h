#pragma once
// The main menu's look for the widgets of its panels: the game's font, the cyan of its text buttons with
// their jitter and wobble, the yellow of its labels, at the panels' depth.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class LabelBMFont;
class Node;
} // namespace engine
class TextButton;

namespace panel_widgets {

inline constexpr int kPanelZ = 94;
inline constexpr engine::Color3B kButtonColor{13, 255, 255};
inline constexpr engine::Color3B kLabelColor{255, 230, 8};
inline constexpr engine::Color3B kPaleColor{243, 234, 210};
inline constexpr engine::Color3B kDoneColor{120, 255, 90};

// Hidden, anchored at (anchorX, 0.5): 0 for a left-aligned column, 1 for a right-aligned one.
engine::LabelBMFont* AddLabel(engine::Node* parent, const std::string& text, engine::Vec2 at, float scale,
                              engine::Color3B color = kLabelColor, float anchorX = 0.5f);
// Retained and hidden; its hit box is `box` in design units as drawn (the label's scale taken out).
TextButton* AddButton(engine::Node* parent, const char* text, engine::Vec2 at, engine::Size box, float scale);
// Shows it jittering and wobbling as the menu's other buttons do, or hides it still. Only a shown one draws
// on the game's random numbers, so a run that never opens the panel plays as it did before it existed.
void SetButtonShown(TextButton* button, bool shown);
// Stops its per-frame update and lets it go; null is fine.
void ReleaseButton(TextButton* button);

// The game's number format: 1.234.567
std::string Number(int value);

} // namespace panel_widgets
