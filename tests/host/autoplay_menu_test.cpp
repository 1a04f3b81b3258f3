// The autoplay driver's taps in the menus, from synthetic menu screens: PLAY on the main menu, YES to the
// continue question, an unlocked stage on the stage select, and nothing that would quit or open a panel.
#include "host/common/autoplay/AutoplayPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace host::autoplay {
namespace {

// A 1280 x 720 screen in design units with the main menu up: PLAY at the right, the question's YES in the
// middle (shown only with its panel), the three stage areas as the stage select draws them.
AutoplayView MenuScreen(int layer, int panel = MenuView::kMainPanel) {
    AutoplayView v;
    v.screen = Screen::Menu;
    v.designWidth = 768.0f * 16 / 9;
    v.designHeight = 768;
    v.sizeScale = 720.0f / 768;
    MenuView& m = v.menu;
    m.layer = layer;
    m.panel = panel;
    if (layer == MenuView::kMainMenu && panel == MenuView::kMainPanel) m.playBox = {1050, 440, 260, 190};
    if (layer == MenuView::kMainMenu && panel == MenuView::kContinuePanel) m.yesBox = {500, 300, 120, 60};
    if (layer == MenuView::kSelectStage) {
        m.stageBoxes = {Box{195, 315, 475, 355}, Box{700, 400, 460, 340}, Box{725, 20, 450, 345}};
        m.stageUnlocked = {true, false, false};
    }
    return v;
}

TEST(AutoplayMenuPlan, TapsPlayAndYesAndWaitsWhereItHasNothingToDo) {
    struct Case {
        const char* what;
        AutoplayView view;
        Tap tap;
    };
    AutoplayView musics = MenuScreen(MenuView::kSelectStage);
    musics.menu.musicsShown = true;
    AutoplayView playHidden = MenuScreen(MenuView::kMainMenu);
    playHidden.menu.playBox = {};
    const Case cases[] = {
        {"main menu", MenuScreen(MenuView::kMainMenu), Tap::Play},
        {"continue question", MenuScreen(MenuView::kMainMenu, MenuView::kContinuePanel), Tap::Continue},
        {"options panel", MenuScreen(MenuView::kMainMenu, 1), Tap::None},
        {"credits panel", MenuScreen(MenuView::kMainMenu, 2), Tap::None},
        {"PLAY not shown", playHidden, Tap::None},
        {"no menu shown yet", MenuScreen(-1), Tap::None},
        {"music list over the stage select", musics, Tap::None},
    };
    for (const Case& c : cases) {
        AutoplayRandom random(7);
        AutoplayPlan plan(random);
        const Intent i = plan.Decide(c.view);
        EXPECT_EQ(i.tap, c.tap) << c.what;
        if (i.tap == Tap::None) continue;
        EXPECT_TRUE(i.ready) << c.what;
        const Box& on = i.tap == Tap::Play ? c.view.menu.playBox : c.view.menu.yesBox;
        EXPECT_EQ(i.point, on.Centre()) << c.what;
    }
}

// Which stages many players (each with its own seed) choose on one stage select.
std::set<int> StagesChosen(const AutoplayView& v) {
    std::set<int> chosen;
    for (long seed = 1; seed <= 60; ++seed) {
        AutoplayRandom random(seed);
        AutoplayPlan plan(random);
        const Intent i = plan.Decide(v);
        EXPECT_EQ(i.tap, Tap::SelectStage);
        const int stage = int(i.target);
        EXPECT_TRUE(stage >= 1 && stage <= 3 && v.menu.stageBoxes[size_t(stage - 1)].Contains(i.point));
        chosen.insert(stage);
    }
    return chosen;
}

TEST(AutoplayMenuPlan, ChoosesAmongTheUnlockedStagesOnly) {
    AutoplayView v = MenuScreen(MenuView::kSelectStage);
    EXPECT_EQ(StagesChosen(v), std::set<int>{1}) << "a fresh store";
    v.menu.stageUnlocked = {true, false, true};
    EXPECT_EQ(StagesChosen(v), (std::set<int>{1, 3})) << "stage 2 still locked";
    v.menu.stageUnlocked = {true, true, true};
    EXPECT_EQ(StagesChosen(v), (std::set<int>{1, 2, 3}));
}

TEST(AutoplayMenuPlan, KeepsItsChoiceForTheVisitAndChoosesAfreshOnTheNext) {
    AutoplayView v = MenuScreen(MenuView::kSelectStage);
    v.menu.stageUnlocked = {true, true, true};
    AutoplayRandom random(11);
    AutoplayPlan plan(random);
    std::set<int> overVisits;
    for (int visit = 0; visit < 30; ++visit) {
        const Intent first = plan.Decide(v);
        for (int frame = 0; frame < 20; ++frame) {
            const Intent again = plan.Decide(v);
            ASSERT_EQ(again.target, first.target) << "a new choice each frame would restart the reaction";
            ASSERT_EQ(again.point, first.point);
        }
        plan.Tapped(first, v);
        overVisits.insert(int(first.target));
    }
    EXPECT_EQ(overVisits, (std::set<int>{1, 2, 3}));
}

} // namespace
} // namespace host::autoplay
