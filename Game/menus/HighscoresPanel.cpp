/*
 * Lists the best games in a fixed set of rows, either from the kept replays or, with none listed,
 * from bare scores. Refresh chooses the source and sets `replays`, which then decides whether
 * waves, stages and dates or dashes appear and whether WATCH can be used. Build must come before
 * it, since filling the rows and setting the note write to the labels. Visibility follows from the
 * list, the note and the last SetVisible.
 */
#include "Game/menus/HighscoresPanel.h"

#include "Common/MenuFocus.h"
#include "Common/TextButton.h"
#include "Common/platform/SocialGamingManager.h"
#include "Game/app/GameManager.h"
#include "Game/menus/PanelWidgets.h"
#include "Game/play/Achievements.h"
#include "engine/scene/LabelBMFont.h"

#include <algorithm>
#include <functional>

using namespace panel_widgets;

namespace {

// Columns from the centre, in design units; rank and score right-aligned, the others centred.
constexpr float kRankX = -380, kScoreX = -140, kWaveX = -30, kStageX = 70, kDateX = 205, kWatchX = 395;
constexpr float kTitleY = 712, kHeaderY = 652, kFirstRowY = 608, kRowStep = 46;
constexpr float kKillsY = 150, kNoteY = 104;
constexpr float kRowScale = 0.62f, kHeaderScale = 0.5f;
constexpr engine::Size kWatchBox{130, 42};
constexpr const char* kNoReplay = "REPLAY NOT AVAILABLE";

// Row 0 is at 608 and row 3 at 608 - 3 * 46 = 470, where the text for an empty list also goes.
float RowY(int i) {
    return kFirstRowY - kRowStep * float(i);
}

} // namespace

HighscoresPanel::~HighscoresPanel() {
    for (Row& row : rows)
        ReleaseButton(row.watch);
}

void HighscoresPanel::Build(engine::Node* parent, float width) {
    centre = width / 2;
    fixed.push_back(AddLabel(parent, "HIGHSCORES", {centre, kTitleY}, 1.1f));
    BuildHeader(parent);
    for (int i = 0; i < kRows; ++i)
        BuildRow(parent, i);
    emptyLabel = AddLabel(parent, "NO GAMES YET", {centre, RowY(3)}, 0.9f);
    killsLabel = AddLabel(parent, "", {centre, kKillsY}, 0.7f);
    noteLabel = AddLabel(parent, "", {centre, kNoteY}, 0.6f, kPaleColor);
}

// An anchor of 1 puts the right edge of the text at x, so SCORE ends where the scores under it
// end; 0.5 centres it.
void HighscoresPanel::BuildHeader(engine::Node* parent) {
    const struct {
        const char* text;
        float x, anchor;
    } columns[] = {
        {"SCORE", kScoreX, 1}, {"WAVE", kWaveX, 0.5f}, {"STAGE", kStageX, 0.5f}, {"DATE", kDateX, 0.5f}};
    for (const auto& c : columns)
        fixed.push_back(
            AddLabel(parent, c.text, {centre + c.x, kHeaderY}, kHeaderScale, kPaleColor, c.anchor));
}

// The rank never changes, as it belongs to the row and not to the game. The empty labels get their
// text in FillRows.
void HighscoresPanel::BuildRow(engine::Node* parent, int i) {
    const float y = RowY(i);
    Row& row = rows[i];
    row.rank = AddLabel(parent, std::to_string(i + 1) + ".", {centre + kRankX, y}, kRowScale, kPaleColor, 1);
    row.score = AddLabel(parent, "", {centre + kScoreX, y}, kRowScale, kLabelColor, 1);
    row.wave = AddLabel(parent, "", {centre + kWaveX, y}, kRowScale);
    row.stage = AddLabel(parent, "", {centre + kStageX, y}, kRowScale);
    row.date = AddLabel(parent, "", {centre + kDateX, y}, kRowScale);
    row.watch = AddButton(parent, "WATCH", {centre + kWatchX, y}, kWatchBox, kRowScale);
}

// The scores the services were sent, best first, once each: where nothing keeps replays, the best the game
// knows of.
std::vector<BestGame> HighscoresPanel::PostedBestScores() {
    std::vector<int> scores = SocialGamingManager::Instance()->GetPostedScores(kScoreLeaderboardId);
    // The manager's best may be among the posted scores already; the steps below remove the
    // double. A best of 0 means nothing to list.
    if (const int best = GameManager::Instance()->getBestScore(); best > 0) scores.push_back(best);
    // Sorting has to come before unique, which drops only neighbours that are equal: 300, 500, 500
    // becomes 500, 500, 300 and then 500, 300.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    std::vector<BestGame> games;
    // Only the score is known here. The zeros and empty strings fill the other fields; FillRows
    // shows dashes for them, and GetWatchCount keeps such a game from being watched.
    for (int score : scores)
        if (int(games.size()) < kRows) games.push_back({"", score, 0, 0, ""});
    return games;
}

void HighscoresPanel::Refresh() {
    // Games played before there were replays are still the player's: with no replay listed, the scores.
    games = best_games::HasReplays() ? best_games::Fetch() : std::vector<BestGame>();
    // Taken before the fallback fills `games`, or bare scores would pass for replays.
    replays = !games.empty();
    if (!replays) games = PostedBestScores();
    killsLabel->setString("TOTAL KILLS " + Number(GameManager::Instance()->getTotalKills()));
    // A message about an earlier failed replay does not outlast a refresh.
    SetNote("");
    FillRows();
}

// Writes only the rows that have a game. The rest keep their old text and are hidden by the
// SetVisible at the end, which leaves the panel shown or hidden as it was.
void HighscoresPanel::FillRows() {
    auto orDash = [this](const std::string& text) { return replays ? text : std::string("-"); };
    for (int i = 0; i < kRows && i < GetRowCount(); ++i) {
        const BestGame& game = games[size_t(i)];
        rows[i].score->setString(Number(game.score));
        rows[i].wave->setString(orDash(std::to_string(game.wave)));
        rows[i].stage->setString(orDash(std::to_string(game.stage))); // 1..3, as the stage select names them
        rows[i].date->setString(orDash(game.date));
    }
    SetVisible(visible);
}

// Needs `games`, `replays` and `note` up to date, so FillRows calls it again after each change of
// the list.
void HighscoresPanel::SetVisible(bool show) {
    visible = show;
    for (engine::LabelBMFont* label : fixed)
        label->setVisible(show);
    for (int i = 0; i < kRows; ++i) {
        const bool listed = show && i < GetRowCount();
        for (engine::LabelBMFont* label :
             {rows[i].rank, rows[i].score, rows[i].wave, rows[i].stage, rows[i].date})
            label->setVisible(listed);
        // A listed row without a replay shows its score but no button.
        SetButtonShown(rows[i].watch, listed && replays);
    }
    emptyLabel->setVisible(show && games.empty());
    killsLabel->setVisible(show);
    noteLabel->setVisible(show && !note.empty());
}

// The text is kept as well as shown, so that SetVisible can tell later whether there is a note to
// bring back.
void HighscoresPanel::SetNote(const std::string& text) {
    note = text;
    noteLabel->setString(text);
    noteLabel->setVisible(visible && !note.empty());
}

// The one gate for focus, touch and Watch: with bare scores it is 0, and none of them reaches a
// button.
int HighscoresPanel::GetWatchCount() const {
    return replays ? GetRowCount() : 0;
}

// Entries are added in row order from 0, so an entry's place among them is also its index for
// Watch.
void HighscoresPanel::AddFocusEntries(MenuFocus& focus) const {
    for (int i = 0; i < GetWatchCount(); ++i)
        focus.Add(rows[i].watch->GetArea(), rows[i].watch->GetTextBox());
}

// Gives the row whose WATCH is under the point, or -1, which Watch refuses.
int HighscoresPanel::WatchAt(const engine::Vec2& point) const {
    for (int i = 0; i < GetWatchCount(); ++i)
        if (rows[i].watch->IsPointInside(point)) return i;
    return -1;
}

// True when the replay was started. An index out of range returns false and leaves the note alone;
// a replay that cannot be started also returns false, but with the note set.
bool HighscoresPanel::Watch(int game) {
    if (game < 0 || game >= GetWatchCount()) return false;
    // Clears the note of an earlier failure first, so it does not stay up when this replay starts.
    SetNote("");
    if (best_games::Watch(games[size_t(game)].id)) return true;
    SetNote(kNoReplay);
    return false;
}
