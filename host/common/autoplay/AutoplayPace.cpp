/*
 * Holds a tap back with a random reaction delay, redrawn whenever the tap or its target changes,
 * and with the gap since the last tap.
 */
#include "host/common/autoplay/AutoplayPace.h"

namespace host::autoplay {

bool AutoplayPace::Ready(const Intent& intent, float now) {
    if (intent.tap == Tap::None) {
        wanted = Tap::None;
        return false;
    }
    if (intent.tap != wanted || intent.target != wantedTarget) {
        wanted = intent.tap;
        wantedTarget = intent.target;
        reactAt = now + random.Range(kReactionMin, kReactionMax);
    }
    return intent.ready && now >= reactAt && now >= nextTapAt;
}

} // namespace host::autoplay
