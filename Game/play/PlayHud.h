#pragma once
// The play layer's widgets: the HUD over the playfield, the pause menu, the tutorial pictures and the
// statistics panel. They are children of the play layer or of the UI layer; the text buttons are retained
// besides.
#include "Game/play/GameCounters.h"

namespace engine {
class LabelBMFont;
class Node;
class Sprite;
} // namespace engine
class FocusHighlight;
class TextButton;

struct PlayHud {
    static constexpr int kMaxShellIcons = 10;
    static constexpr int kMaxLifeIcons = 5;

    engine::Node* uiLayer = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* pauseButton = nullptr;
    engine::Sprite* bulletIcons[kMaxShellIcons] = {};
    engine::Sprite* bulletSlotIcons[kMaxShellIcons] = {};
    engine::Sprite* lifeIcons[kMaxLifeIcons] = {};
    engine::Sprite* lifeSlotIcons[kMaxLifeIcons] = {};
    engine::Sprite* scoreIcon = nullptr;
    engine::LabelBMFont* scoreLabel = nullptr;
    engine::LabelBMFont* bestLabel = nullptr;
    engine::Sprite* grenadeIcon = nullptr;
    engine::LabelBMFont* grenadeCountLabel = nullptr;
    engine::LabelBMFont* messageLabel = nullptr;

    engine::Sprite* dimOverlay = nullptr;
    engine::LabelBMFont* pausedLabel = nullptr;
    float pausedLabelFadeDir = -1;
    TextButton* resumeButton = nullptr;
    TextButton* restartButton = nullptr;
    TextButton* quitButton = nullptr;
    FocusHighlight* pauseHighlight = nullptr; // round the button the keys or the pad have chosen

    engine::Sprite* tutorialAmmo = nullptr;
    engine::Sprite* tutorialScore = nullptr;
    engine::Sprite* tutorialLives = nullptr;
    engine::Sprite* tutorialShootTap = nullptr;
    engine::Sprite* tutorialReloadTap = nullptr;
    engine::Sprite* tutorialGrenade = nullptr;

    engine::LabelBMFont* statValueLabels[kStatRows] = {};
    engine::LabelBMFont* statNameLabels[kStatRows] = {};
};
