/*
 * Compares the latest focus and visibility with what was last reported, and answers AWAY or BACK
 * only when they differ.
 */
#include "host/desktop/WindowPresence.h"

namespace host {

WindowPresence::EChange WindowPresence::poll(uint32_t now) {
    if (int32_t(now - settleUntil) < 0) return EChange::NONE; // a fullscreen switch is settling
    const bool away = !focused || !shown;
    if (away == reportedAway) return EChange::NONE;
    reportedAway = away;
    return away ? EChange::AWAY : EChange::BACK;
}

} // namespace host
