/*
 * Shows the achievements a page at a time in a fixed set of row labels. Build must come first,
 * since the other calls use its widgets. Refresh and TurnPage both go through FillPage, which
 * fetches the list again, writes the texts and ends in SetVisible, so that what is shown always
 * fits the current page and list.
 */
#include "Game/menus/AchievementsPanel.h"

#include "Common/MenuFocus.h"
#include "Common/TextButton.h"
#include "Game/app/GameManager.h"
#include "Game/menus/PanelWidgets.h"
#include "Game/play/Achievements.h"
#include "engine/scene/LabelBMFont.h"

#include <algorithm>
#include <string>

using namespace panel_widgets;

namespace {

// From the centre, in design units: the title left-aligned, the progress right-aligned, then DONE.
constexpr float kTitleX = -440, kProgressX = 300, kStatusX = 385;
// Row i sits at 602 - 58 * i, so the eighth and last is at 196, still above the page line at 130.
constexpr float kHeadingY = 712, kSummaryY = 660, kFirstRowY = 602, kRowStep = 58, kPagesY = 130;
constexpr float kRowScale = 0.58f;
constexpr float kPageButtonX = 230;
constexpr engine::Size kPageButtonBox{200, 60};

// The current value is capped at the target: 120 towards 100 reads "100 / 100".
std::string Progress(const AchievementProgress& a) {
    return Number(std::min(a.current, a.target)) + " / " + Number(a.target);
}

} // namespace

AchievementsPanel::~AchievementsPanel() {
    ReleaseButton(nextButton);
    ReleaseButton(prevButton);
}

void AchievementsPanel::Build(engine::Node* parent, float width) {
    centre = width / 2;
    heading = AddLabel(parent, "ACHIEVEMENTS", {centre, kHeadingY}, 1.1f);
    summary = AddLabel(parent, "", {centre, kSummaryY}, 0.55f, kPaleColor);
    BuildRows(parent);
    pageLabel = AddLabel(parent, "", {centre, kPagesY}, 0.6f, kPaleColor);
    prevButton = AddButton(parent, "< PREV", {centre - kPageButtonX, kPagesY}, kPageButtonBox, 0.7f);
    nextButton = AddButton(parent, "NEXT >", {centre + kPageButtonX, kPagesY}, kPageButtonBox, 0.7f);
}

// The labels are made once and reused by every page. DONE is never rewritten, only shown or
// hidden.
void AchievementsPanel::BuildRows(engine::Node* parent) {
    for (int i = 0; i < kRowsPerPage; ++i) {
        const float y = kFirstRowY - kRowStep * float(i);
        rows[i].title = AddLabel(parent, "", {centre + kTitleX, y}, kRowScale, kLabelColor, 0);
        rows[i].progress = AddLabel(parent, "", {centre + kProgressX, y}, kRowScale, kPaleColor, 1);
        rows[i].status = AddLabel(parent, "DONE", {centre + kStatusX, y}, kRowScale, kDoneColor);
    }
}

// Rounds up: 17 entries give (17 + 7) / 8 = 3 pages, 8 give 1. An empty list still counts as one
// page, so TurnPage never divides by zero.
int AchievementsPanel::GetPageCount() const {
    return std::max(1, (int(list.size()) + kRowsPerPage - 1) / kRowsPerPage);
}

void AchievementsPanel::Refresh() {
    FillPage();
}

void AchievementsPanel::FillPage() {
    list = AchievementProgressList(*GameManager::Instance());
    const int count = int(list.size());
    done =
        int(std::count_if(list.begin(), list.end(), [](const AchievementProgress& a) { return a.IsDone(); }));
    // Done after the list is fetched, as the page must exist in the new list before rows are
    // indexed with it.
    page = std::clamp(page, 0, GetPageCount() - 1);
    summary->setString(std::to_string(done) + " OF " + std::to_string(count) + " DONE");
    pageLabel->setString("PAGE " + std::to_string(page + 1) + " / " + std::to_string(GetPageCount()));
    for (int i = 0; i < kRowsPerPage; ++i) {
        const size_t at = size_t(page * kRowsPerPage + i);
        // Rows past the end of the list keep their old text; SetVisible hides them.
        if (at >= list.size()) continue;
        rows[i].title->setString(list[at].title);
        rows[i].title->setColor(list[at].IsDone() ? kDoneColor : kLabelColor);
        rows[i].progress->setString(Progress(list[at]));
    }
    SetVisible(visible);
}

// Also works out which rows the page uses, so it has to run again whenever the page or the list
// changes.
void AchievementsPanel::SetVisible(bool show) {
    visible = show;
    for (engine::LabelBMFont* label : {heading, summary, pageLabel})
        label->setVisible(show);
    for (int i = 0; i < kRowsPerPage; ++i) {
        const size_t at = size_t(page * kRowsPerPage + i);
        const bool listed = show && at < list.size();
        rows[i].title->setVisible(listed);
        rows[i].progress->setVisible(listed);
        rows[i].status->setVisible(listed && list[at].IsDone());
    }
    SetButtonShown(nextButton, show);
    SetButtonShown(prevButton, show);
}

// The order fixes the entry numbers that Press takes: 0 is NEXT, 1 is PREV.
void AchievementsPanel::AddFocusEntries(MenuFocus& focus) const {
    for (TextButton* button : {nextButton, prevButton})
        focus.Add(button->GetArea(), button->GetTextBox());
}

void AchievementsPanel::Press(int entry) {
    TurnPage(entry == 0 ? 1 : -1);
}

bool AchievementsPanel::Touch(const engine::Vec2& point) {
    if (nextButton->IsPointInside(point)) {
        TurnPage(1);
        return true;
    }
    if (!prevButton->IsPointInside(point)) return false;
    TurnPage(-1);
    return true;
}

// Round from the last page to the first and back.
void AchievementsPanel::TurnPage(int by) {
    const int pages = GetPageCount();
    // The second remainder is for steps back, as % keeps the sign: from page 0 of 3, -1 % 3 is -1,
    // plus 3 is 2, the last page. Forward from page 2, 3 % 3 is 0.
    page = ((page + by) % pages + pages) % pages;
    FillPage();
}
