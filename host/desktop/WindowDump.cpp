/*
 * Turns the window's live state and its stored placement into one JSON object. The outer size and
 * position are the current ones, while "placement" holds those of the last plain window, so the
 * two differ in fullscreen.
 */
#include "host/desktop/WindowDump.h"

#include "host/desktop/Window.h"

namespace host {

nlohmann::json describeWindow(const Window& window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    window.size(w, h);
    window.pixelSize(pw, ph);
    const WindowPlacement p = window.getPlacement();
    nlohmann::json saved = {{"width", p.width},
                            {"height", p.height},
                            {"display", p.display},
                            {"fullscreen", p.fullscreen},
                            {"maximized", p.maximized}};
    // A placement without both coordinates leaves the keys out instead of writing a made-up
    // corner.
    if (p.x && p.y) saved["x"] = *p.x, saved["y"] = *p.y;
    const FramePacer& pacer = window.getPacer();
    // The mean is scaled from seconds: 0.016 reads as 16 ms.
    const nlohmann::json pacing = {{"vsyncGranted", pacer.isVsyncGranted()},
                                   {"pacedBy", pacer.isPacedByVsync() ? "vsync" : "deadline"},
                                   {"meanIntervalMs", 1000 * pacer.meanInterval()},
                                   {"intervals", pacer.intervals()}};
    return {{"width", w},         {"height", h},     {"pixelWidth", pw},     {"pixelHeight", ph},
            {"x", window.x()},    {"y", window.y()}, {"display", p.display}, {"fullscreen", p.fullscreen},
            {"placement", saved}, {"pacing", pacing}};
}

} // namespace host
