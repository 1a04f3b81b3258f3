// The window's remembered placement: kept in the store under its keys, and fitted to the displays there are
// when the program starts.
#include "engine/storage/UserDefault.h"
#include "host/desktop/WindowPlacement.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using host::DisplayArea;
using host::WindowPlacement;

// Size is limited first by the display, then position: at 3900, 900 a 1280x720 window would end at
// 5180, 1620, but the second display ends at 1920 + 2560 = 4480 and 1440, so it moves to 3200,
// 720. The fullscreen and maximized flags pass through unchanged in every row.
TEST(WindowPlacement, FitsTheDisplaysThereAreNow) {
    // Both areas share one coordinate space, the second starting where the first ends, so a saved
    // x of 2000 lies on display 1.
    const DisplayArea displays[2] = {{0, 0, 1920, 1040}, {1920, 0, 2560, 1440}};
    const struct {
        const char* name;
        WindowPlacement saved;
        int count;
        WindowPlacement expected;
    } cases[] = {
        {"fits as it is", {900, 500, 100, 50, 0, false, false}, 2, {900, 500, 100, 50, 0, false, false}},
        {"larger than its display",
         {3000, 1600, 0, 0, 0, true, false},
         2,
         {1920, 1040, 0, 0, 0, true, false}},
        {"on the second display",
         {1280, 720, 2000, 100, 1, false, false},
         2,
         {1280, 720, 2000, 100, 1, false, false}},
        {"moved back inside",
         {1280, 720, 3900, 900, 1, false, false},
         2,
         {1280, 720, 3200, 720, 1, false, false}},
        {"its display is gone",
         {1280, 720, 2000, 100, 1, true, false},
         1,
         {1280, 720, {}, {}, 0, true, false}},
        {"never below the least size",
         {20, 10, {}, {}, 0, false, true},
         2,
         {160, 90, {}, {}, 0, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count decides how much of the array is seen. With 1, saved display 1 no longer
        // exists: the window falls back to display 0 and loses its position, but keeps a size that
        // fits.
        const WindowPlacement p = host::fitToDisplays(c.saved, displays, c.count, 160, 90);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.display, c.expected.display);
        EXPECT_EQ(p.fullscreen, c.expected.fullscreen);
        EXPECT_EQ(p.maximized, c.expected.maximized);
    }
}

TEST(WindowPlacement, KeptInTheStoreAcrossRuns) {
    const testsupport::TempFolder dir("gf-placement");
    const std::string file = dir.file("UserDefault.sqlite");
    engine::UserDefault::setStoreFile(file);
    EXPECT_EQ(host::loadWindowPlacement(1280, 720).width, 1280); // nothing saved: the default, centred
    EXPECT_FALSE(host::loadWindowPlacement(1280, 720).x);
    // Every value differs from the 1280x720 defaults, so a load that fell back to them would be
    // noticed.
    host::saveWindowPlacement({1000, 600, 30, 40, 1, true, false});
    // Flushing, dropping the instance and naming the file again stands in for a restart: the next
    // load has to read the file, not values still in memory.
    engine::UserDefault::instance().flush();
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setStoreFile(file);
    const WindowPlacement p = host::loadWindowPlacement(1280, 720);
    EXPECT_EQ(p.width, 1000);
    EXPECT_EQ(p.height, 600);
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 40);
    EXPECT_EQ(p.display, 1);
    EXPECT_TRUE(p.fullscreen);
    EXPECT_FALSE(p.maximized);
    const auto& keys = engine::UserDefault::instance().entries();
    // Renaming a key in both save and load would pass the checks above, yet placements already
    // stored would no longer be found.
    for (const char* key : {"WindowWidth", "WindowHeight", "WindowX", "WindowY", "WindowDisplay",
                            "WindowFullscreen", "WindowMaximized"})
        EXPECT_TRUE(keys.count(key)) << key;
    engine::UserDefault::destroyInstance();
}
