#pragma once
// Where the window was left: its size and position as a window (not the fullscreen size), the display it
// was on, and whether it was fullscreen or maximised. Kept in the store under the "Window…" keys, read at
// start and written when a windowed run ends, so the next run opens the window as the player left it.
#include <optional>

namespace host {

struct WindowPlacement {
    int width = 1280, height = 720;
    std::optional<int> x, y; // desktop coordinates of the top-left corner; none: centred on the display
    int display = 0;
    bool fullscreen = false;
    bool maximized = false;
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0; // the part a window may use, in desktop coordinates
};

// From the store; what is not there keeps the default (the size given, centred on the first display).
WindowPlacement loadWindowPlacement(int defaultWidth, int defaultHeight);
// Into the store (the caller flushes).
void saveWindowPlacement(const WindowPlacement& placement);

// The placement fitted to the displays there are now (`areas`, by display index; none: left as it is): a
// display that is gone becomes the first, a size larger than the display's area shrinks to it (never below
// `minWidth` × `minHeight`), and a position is moved inside the area.
WindowPlacement fitToDisplays(WindowPlacement placement, const DisplayArea* areas, int displayCount,
                              int minWidth, int minHeight);

} // namespace host
