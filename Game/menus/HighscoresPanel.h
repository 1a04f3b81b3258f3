#pragma once
// The main menu's HIGHSCORES panel: the ten best games by score (score, wave, stage, date), each with a
// button that watches its replay where the platform side keeps replays, and the lifetime kills. Without
// replays it lists the scores the game services hold. Not a node: its widgets go into the menu layer.
#include "Common/platform/BestGames.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class Node;
} // namespace engine
class MenuFocus;
class TextButton;

class HighscoresPanel {
public:
    static constexpr int kRows = best_games::kMaxGames;

    ~HighscoresPanel();
    void Build(engine::Node* parent, float width);
    // Lists the games afresh.
    void Refresh();
    void SetVisible(bool visible);

    // The watch buttons of the listed games, top to bottom.
    void AddFocusEntries(MenuFocus& focus) const;
    int GetWatchCount() const;
    // The game whose watch button is under `point` (screen pixels, as a touch), -1 for none.
    int WatchAt(const engine::Vec2& point) const;
    // False (with a line saying so) when its replay could not start.
    bool Watch(int game);

    int GetRowCount() const { return int(games.size()); }
    const std::string& GetNote() const { return note; }
    const std::vector<BestGame>& GetGames() const { return games; }
    TextButton* GetWatchButton(int game) const { return rows[game].watch; }

private:
    struct Row {
        engine::LabelBMFont* rank = nullptr;
        engine::LabelBMFont* score = nullptr;
        engine::LabelBMFont* wave = nullptr;
        engine::LabelBMFont* stage = nullptr;
        engine::LabelBMFont* date = nullptr;
        TextButton* watch = nullptr;
    };

    void BuildHeader(engine::Node* parent);
    void BuildRow(engine::Node* parent, int i);
    void FillRows();
    void SetNote(const std::string& text);
    static std::vector<BestGame> PostedBestScores();

    float centre = 0;
    Row rows[kRows];
    std::vector<engine::LabelBMFont*> fixed; // the title and the column names
    engine::LabelBMFont* emptyLabel = nullptr;
    engine::LabelBMFont* killsLabel = nullptr;
    engine::LabelBMFont* noteLabel = nullptr;
    std::vector<BestGame> games;
    bool replays = false; // the games have replays to watch
    bool visible = false;
    std::string note;
};
