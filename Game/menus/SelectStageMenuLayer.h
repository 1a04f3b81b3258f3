#pragma once
// Chooses the stage of a new game and shows the music unlocks. The menu only shows progress: the play layer
// unlocks stages and tracks as the kills happen.
#include "Common/MenuFocus.h"
#include "Common/MenuLayer.h"
#include "engine/core/Geometry.h"

namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine
class FocusHighlight;
class MenuItem;

class SelectStageMenuLayer : public MenuLayer {
public:
    static constexpr int kMusicsItemTag = 13;
    static constexpr int kMusicRows = 5;
    static constexpr int kStageLabelLines = 3; // condition, "ZOMBIES TO UNLOCK", count

    // One row of the music panel; at most one of its two sets is shown.
    struct MusicRow {
        engine::Sprite* icon = nullptr;
        engine::LabelBMFont* title = nullptr;
        engine::LabelBMFont* unlockedTag = nullptr;
        engine::Sprite* banner = nullptr;
        engine::Sprite* numberSpot = nullptr;
        engine::LabelBMFont* number = nullptr;
        engine::LabelBMFont* condition = nullptr;
        engine::LabelBMFont* progress = nullptr;
    };

    static SelectStageMenuLayer* create();
    bool init() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;

    void OnShow() override;
    void OnHide() override;
    void MenuCallback(engine::Ref* sender) override;
    // Back closes the music list at once, else returns to the main menu.
    void OnBack() override;
    // The keys and the pad walk stage 1, 2, 3, the music button and BACK, and press as a tap would; with
    // the music list open, Enter or right turns its page (the last turn closes it), left turns back.
    void OnMenuCommand(EMenuCommand command) override;
    int GetFocus() const override;
    void OnMouseMoved(int, int) override {}

    void ShowUnlockableMusics(bool show);
    // Fills the five rows for the current page.
    void UpdateUnlockableMusics();

    // Touch locations in screen coordinates; the areas are where the stage pictures draw them.
    bool IsBackTouch(engine::Vec2 p);
    bool IsSelectStage1Touch(engine::Vec2 p);
    bool IsSelectStage2Touch(engine::Vec2 p);
    bool IsSelectStage3Touch(engine::Vec2 p);
    // Stage 1-3's touch area and the back sign's, in design units.
    engine::Rect GetStageArea(int stage) const;
    engine::Rect GetBackArea() const;

    bool IsMusicsShown() const override;
    int GetMusicPage() const override;

    engine::Sprite* stageBackground = nullptr; // tag: the stage picture shown (1-3), 0 before the first
    MenuItem* musicsItem = nullptr;
    engine::Vec2 musicsItemHome;
    // [0] stage 2, [1] stage 3; top line first.
    engine::LabelBMFont* stageLabels[2][kStageLabelLines] = {};
    engine::Sprite* overlay = nullptr;
    MusicRow musicRows[kMusicRows];
    FocusHighlight* focusHighlight = nullptr;
    MenuFocus focus;

private:
    void BuildMusicsButton();
    void BuildStageLabels();
    void BuildUnlockedSets();
    void BuildLockedSets();
    void BuildBackground();
    void BuildOverlay();

    void RefreshBackground();
    void RefreshStageLabels();
    void FillMusicRow(int row);
    void SetMusicRowShown(int row, bool unlockedSet, bool lockedSet);
    void HideMusicRows();
    void TurnMusicPage();
    void ShakeMusicsItem();
    bool StageTouch(int stage, engine::Vec2 p);
    // A stage's tap: an open stage starts, a locked one buzzes.
    void PressStage(int stage);
    void StartStage(int index);
    void PressBack();

    // Keys and pad (SelectStageFocus.cpp).
    void ListFocusEntries();
    void RefreshFocus();
    void PressFocused();
    void OnMusicListCommand(EMenuCommand command);

    bool musicsShown = false;
    int musicPage = 0; // 0: tracks 1-5, 1: tracks 6-10
    float animTimer = 0;
};
