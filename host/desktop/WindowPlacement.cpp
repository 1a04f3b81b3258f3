/*
 * Moves a window placement to and from the user-default store and fits one to the displays at
 * hand. Loading does no range checks, so a stored placement has to go through fitToDisplays before
 * a window is opened with it.
 */
#include "host/desktop/WindowPlacement.h"

#include "engine/storage/UserDefault.h"

#include <algorithm>

namespace host {

namespace {

constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kDisplay = "WindowDisplay";
constexpr const char* kFullscreen = "WindowFullscreen";
constexpr const char* kMaximized = "WindowMaximized";

} // namespace

WindowPlacement loadWindowPlacement(int defaultWidth, int defaultHeight) {
    const engine::UserDefault& store = engine::UserDefault::instance();
    WindowPlacement p;
    p.width = store.getIntegerForKey(kWidth, defaultWidth);
    p.height = store.getIntegerForKey(kHeight, defaultHeight);
    // Half a position is no use, so both keys must be there or the window is centred.
    if (store.hasKey(kX) && store.hasKey(kY)) {
        p.x = store.getIntegerForKey(kX);
        p.y = store.getIntegerForKey(kY);
    }
    p.display = store.getIntegerForKey(kDisplay, 0);
    p.fullscreen = store.getBoolForKey(kFullscreen, false);
    p.maximized = store.getBoolForKey(kMaximized, false);
    return p;
}

void saveWindowPlacement(const WindowPlacement& p) {
    engine::UserDefault& store = engine::UserDefault::instance();
    store.setIntegerForKey(kWidth, p.width);
    store.setIntegerForKey(kHeight, p.height);
    if (p.x && p.y) {
        store.setIntegerForKey(kX, *p.x);
        store.setIntegerForKey(kY, *p.y);
    }
    store.setIntegerForKey(kDisplay, p.display);
    store.setBoolForKey(kFullscreen, p.fullscreen);
    store.setBoolForKey(kMaximized, p.maximized);
}

WindowPlacement fitToDisplays(WindowPlacement p, const DisplayArea* areas, int displayCount, int minWidth,
                              int minHeight) {
    if (displayCount <= 0) return p;
    if (p.display < 0 || p.display >= displayCount) {
        p.display = 0;
        p.x.reset(); // a position on a display that is gone means nothing now
        p.y.reset();
    }
    const DisplayArea& a = areas[p.display];
    // An area without a size gives nothing to fit to.
    if (a.width <= 0 || a.height <= 0) return p;
    // The inner min keeps the lower bound from passing the upper, which std::clamp requires: with
    // a minimum of 160 on an area 100 wide, the width becomes 100.
    p.width = std::clamp(p.width, std::min(minWidth, a.width), a.width);
    p.height = std::clamp(p.height, std::min(minHeight, a.height), a.height);
    if (p.x && p.y) {
        // Needs the width already fitted, or the upper bound could fall below a.x. On an area from
        // 0 to 1920, a window 1280 wide stored at x 1000 moves to 640.
        p.x = std::clamp(*p.x, a.x, a.x + a.width - p.width);
        p.y = std::clamp(*p.y, a.y, a.y + a.height - p.height);
    }
    return p;
}

} // namespace host
