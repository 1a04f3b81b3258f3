// Walking a menu's entries with the arrows, Tab and a stick, over the shapes the game's menus have.
#include "Common/MenuFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;

// Centre and size, as the menus lay their buttons out.
Rect Box(float cx, float cy, float w, float h) {
    return {cx - w / 2, cy - h / 2, w, h};
}

std::vector<MenuFocus::Entry> Entries(const std::vector<Rect>& areas) {
    std::vector<MenuFocus::Entry> out;
    for (const Rect& r : areas)
        out.push_back({r, r});
    return out;
}

struct Walk {
    int from;
    EMenuCommand move;
    int to;
};

void ExpectWalks(const std::vector<Rect>& areas, const std::vector<Walk>& walks) {
    const std::vector<MenuFocus::Entry> entries = Entries(areas);
    for (const Walk& w : walks)
        EXPECT_EQ(MenuFocus::Neighbour(entries, w.from, w.move), w.to)
            << "from " << w.from << " by " << int(w.move);
}

constexpr EMenuCommand UP = MENU_COMMAND_UP, DOWN = MENU_COMMAND_DOWN, LEFT = MENU_COMMAND_LEFT,
                       RIGHT = MENU_COMMAND_RIGHT, TAB = MENU_COMMAND_NEXT;

// The options panel: six full-width rows, 90 apart, and BACK in the lower left corner.
TEST(MenuFocus, AListWithACornerButtonWalksDownToItAndRoundAtTheEnds) {
    std::vector<Rect> areas;
    for (int row = 0; row < 6; ++row)
        areas.push_back(Box(683, 609 - 90.0f * row, 1775, 105));
    areas.push_back(Box(100, 45, 260, 105)); // BACK
    ExpectWalks(areas, {
                           {0, DOWN, 1},
                           {4, DOWN, 5},
                           {5, DOWN, 6},  // CREDITS to BACK, far aside but below
                           {6, DOWN, 0},  // round to the top
                           {0, UP, 6},    // and from the top round to BACK
                           {6, UP, 5},    // the nearest above
                           {2, LEFT, 6},  // BACK is the only thing to the left
                           {2, RIGHT, 2}, // nothing: it stays
                           {6, RIGHT, 5}, // the nearest row to the right
                           {5, TAB, 6},
                           {6, TAB, 0},
                       });
}

// The main panel: PLAY right of centre, the options cog in the top right corner, QUIT at the left edge
// a little higher than PLAY.
TEST(MenuFocus, ThePicturesWalkByWhereTheyAre) {
    const std::vector<Rect> areas = {Box(1065, 507, 300, 140), Box(1297, 700, 136, 136),
                                     Box(80, 614, 160, 80)};
    ExpectWalks(areas, {
                           {0, UP, 1},    // the cog is above PLAY, a little aside
                           {0, RIGHT, 1}, // and to its right
                           {0, LEFT, 2},  // QUIT, far left; not "above" PLAY
                           {2, RIGHT, 0}, // the nearest to the right
                           {0, DOWN, 0},  // nothing below nor in line above: it stays
                           {1, DOWN, 0},
                           {1, LEFT, 0},
                           {2, UP, 2},
                           {2, TAB, 0},
                       });
}

// The same on a 4:3 screen, where PLAY stands right under the cog.
TEST(MenuFocus, ThePicturesOfANarrowScreen) {
    const std::vector<Rect> areas = {Box(874, 507, 300, 140), Box(956, 700, 136, 136), Box(80, 614, 160, 80)};
    ExpectWalks(areas, {
                           {0, UP, 1},
                           {0, RIGHT, 1}, // the cog reaches over PLAY's right end
                           {1, LEFT, 0},
                           {1, DOWN, 0},
                           {0, LEFT, 2},
                           {2, RIGHT, 0},
                       });
}

// The stage select: stage 1 top left, 2 top right, 3 bottom right, the music sign under stage 1 and
// BACK under it.
TEST(MenuFocus, TheStageSelectWalksBetweenItsPictures) {
    const std::vector<Rect> areas = {{195, 315, 475, 355},
                                     {700, 400, 460, 340},
                                     {725, 20, 450, 345},
                                     Box(280, 230, 220, 150),
                                     {250, 15, 140, 90}};
    ExpectWalks(areas, {
                           {0, RIGHT, 1},
                           {1, LEFT, 0},
                           {1, DOWN, 2},
                           {2, UP, 1},
                           {0, DOWN, 3}, // the music sign, nearer than BACK
                           {3, DOWN, 4},
                           {4, UP, 3},
                           {3, RIGHT, 2},
                           {4, RIGHT, 2},
                           {0, UP, 1}, // stage 2 reaches higher, close beside
                           {3, UP, 0},
                           {4, DOWN, 0}, // round to the top of the column
                           {4, LEFT, 4}, // nothing: it stays; only columns go round
                           {3, LEFT, 3},
                           {2, LEFT, 3},
                           {4, TAB, 0},
                       });
}

TEST(MenuFocus, FewOrNoEntries) {
    EXPECT_EQ(MenuFocus::Neighbour({}, 0, DOWN), -1);
    const std::vector<MenuFocus::Entry> one = Entries({Box(10, 10, 10, 10)});
    for (EMenuCommand move : {UP, DOWN, LEFT, RIGHT, TAB})
        EXPECT_EQ(MenuFocus::Neighbour(one, 0, move), 0);
    EXPECT_EQ(MenuFocus::Neighbour(one, 3, DOWN), 0) << "a lost index comes back to the first";
    EXPECT_EQ(MenuFocus::Neighbour(one, 0, MENU_COMMAND_ACCEPT), 0) << "not a move";

    MenuFocus focus;
    EXPECT_EQ(focus.GetIndex(), -1);
    focus.Walk(DOWN); // nothing to walk
    focus.Add(Box(0, 100, 10, 10));
    focus.Add(Box(0, 0, 10, 10));
    focus.Walk(DOWN);
    EXPECT_EQ(focus.GetIndex(), 1);
    focus.Clear();
    focus.Add(Box(0, 0, 10, 10));
    EXPECT_EQ(focus.GetIndex(), 0) << "a shorter list keeps the index within it";
}

// One step per push; the stick must come back toward its rest before the next.
TEST(StickWalker, StepsOncePerPush) {
    StickWalker walker;
    struct Step {
        float x, y;
        EMenuCommand expected;
    };
    const Step steps[] = {
        {0.3f, 0, MENU_COMMAND_NONE},  {0.7f, 0.2f, MENU_COMMAND_RIGHT}, {1, 0, MENU_COMMAND_NONE},
        {0.5f, 0, MENU_COMMAND_NONE},  {0.9f, 0, MENU_COMMAND_NONE},     {0.2f, 0.1f, MENU_COMMAND_NONE},
        {0, -0.8f, MENU_COMMAND_DOWN}, {0, 0, MENU_COMMAND_NONE},        {-0.5f, 0.7f, MENU_COMMAND_UP},
        {0, 0, MENU_COMMAND_NONE},     {-0.9f, 0.6f, MENU_COMMAND_LEFT},
    };
    for (const Step& s : steps)
        EXPECT_EQ(walker.Push({s.x, s.y}), s.expected) << s.x << ", " << s.y;
}

} // namespace
