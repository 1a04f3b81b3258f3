#pragma once
// The main menu's ACHIEVEMENTS panel: every achievement's title, its progress towards the target and
// whether it is done, a page of them at a time with buttons to turn the pages. Not a node: its widgets go
// into the menu layer.
#include "Game/play/Achievements.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace engine {
class LabelBMFont;
class Node;
} // namespace engine
class MenuFocus;
class TextButton;

class AchievementsPanel {
public:
    static constexpr int kRowsPerPage = 8;

    ~AchievementsPanel();
    void Build(engine::Node* parent, float width);
    // Takes the lifetime values afresh; the page stays.
    void Refresh();
    void SetVisible(bool visible);

    // NEXT, then PREV.
    void AddFocusEntries(MenuFocus& focus) const;
    static constexpr int kFocusEntries = 2;
    // Presses the button of that entry.
    void Press(int entry);
    // Turns the page for a touch on NEXT or PREV (screen pixels); false when on neither.
    bool Touch(const engine::Vec2& point);
    void TurnPage(int by);

    int GetPage() const { return page; }
    int GetPageCount() const;
    int GetDoneCount() const { return done; }
    // The rows of the page shown, top to bottom.
    engine::LabelBMFont* GetTitle(int row) const { return rows[row].title; }
    engine::LabelBMFont* GetProgress(int row) const { return rows[row].progress; }
    engine::LabelBMFont* GetStatus(int row) const { return rows[row].status; }

private:
    struct Row {
        engine::LabelBMFont* title = nullptr;
        engine::LabelBMFont* progress = nullptr;
        engine::LabelBMFont* status = nullptr;
    };

    void BuildRows(engine::Node* parent);
    void FillPage();

    float centre = 0;
    Row rows[kRowsPerPage];
    engine::LabelBMFont* heading = nullptr;
    engine::LabelBMFont* summary = nullptr;
    engine::LabelBMFont* pageLabel = nullptr;
    TextButton* nextButton = nullptr;
    TextButton* prevButton = nullptr;
    std::vector<AchievementProgress> list;
    int page = 0;
    int done = 0;
    bool visible = false;
};
