/*
 * Describes a window as JSON, putting its live size and position beside the placement that would
 * be saved, which differ while it is fullscreen or maximised.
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
    // Written as a pair or not at all; a placement without a position means centred.
    if (p.x && p.y) saved["x"] = *p.x, saved["y"] = *p.y;
    return {{"width", w},        {"height", h},     {"pixelWidth", pw},     {"pixelHeight", ph},
            {"x", window.x()},   {"y", window.y()}, {"display", p.display}, {"fullscreen", p.fullscreen},
            {"placement", saved}};
}

} // namespace host
