#pragma once
// Whether the player is away from the window: it has lost the focus or is minimised (hidden). A fullscreen
// switch may make the window manager take the focus away and give it back, or unmap and map the window:
// what happens in the moment after a switch counts only as where it ends up, so the switch itself never
// pauses the game, while a real focus loss in fullscreen still does, once the moment is over.
#include <cstdint>

namespace host {

class WindowPresence {
public:
    enum class EChange { NONE, AWAY, BACK };
    static constexpr uint32_t kSwitchSettleMs = 500;

    void focusLost(uint32_t) { focused = false; }
    void focusGained(uint32_t) { focused = true; }
    void minimised(uint32_t) { shown = false; }
    void restored(uint32_t) { shown = true; }
    // The program switched fullscreen on or off at `now`.
    void switchedFullscreen(uint32_t now) { settleUntil = now + kSwitchSettleMs; }

    // What the game should hear now (once per change).
    EChange poll(uint32_t now);
    bool isAway() const { return reportedAway; }

private:
    bool focused = true, shown = true;
    bool reportedAway = false;
    uint32_t settleUntil = 0;
};

} // namespace host
