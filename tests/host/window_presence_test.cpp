// Focus loss and minimising pause the game, in a window and in fullscreen alike; the focus the window
// manager takes and gives back around a fullscreen switch does not.
#include "host/desktop/WindowPresence.h"

#include <gtest/gtest.h>

#include <string>

using host::WindowPresence;
using Change = WindowPresence::EChange;

namespace {

// Steps: 'F' switch fullscreen, 'l' focus lost, 'g' focus gained, 'm' minimised, 'r' restored, '.' 100 ms
// pass; the game is told after every step. `heard`: 'A' away, 'B' back, '-' nothing, per step.
std::string Heard(const std::string& steps) {
    WindowPresence p;
    uint32_t now = 10000;
    std::string heard;
    for (char c : steps) {
        switch (c) {
        case 'F':
            p.switchedFullscreen(now);
            break;
        case 'l':
            p.focusLost(now);
            break;
        case 'g':
            p.focusGained(now);
            break;
        case 'm':
            p.minimised(now);
            break;
        case 'r':
            p.restored(now);
            break;
        default:
            now += 100;
            break;
        }
        const Change change = p.poll(now);
        heard += change == Change::AWAY ? 'A' : change == Change::BACK ? 'B' : '-';
    }
    return heard;
}

TEST(WindowPresence, FocusAndMinimisingAcrossFullscreenSwitches) {
    const struct {
        const char* name;
        const char* steps;
        const char* heard;
    } cases[] = {
        {"focus lost and back", "l.g", "A-B"},
        {"minimised and restored", "m.r", "A-B"},
        {"minimised, then focus lost: away once", "ml.rg", "A---B"},
        {"a switch whose focus comes back at once", "Flg......", "---------"},
        {"a switch that unmaps and maps the window", "Fm.r.....", "---------"},
        {"focus lost for good after a switch: away once it settles", "Fl......", "------A-"},
        {"focus lost in fullscreen, long after the switch", "F......l.g", "-------A-B"},
        {"minimised in fullscreen and back", "F......m..r", "-------A--B"},
        {"back to a window, then focus lost", "F......F......l", "--------------A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Heard(c.steps), c.heard);
    }
}

} // namespace
