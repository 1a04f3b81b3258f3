#include "host/common/replay/RandomState.h"

#include <cstdlib>

namespace host::replay {

// seed48 answers the state it replaces, so a read sets the state straight back.
RandomState readRandomState() {
    unsigned short probe[3] = {0, 0, 0};
    const unsigned short* old = seed48(probe);
    RandomState state{old[0], old[1], old[2]};
    writeRandomState(state);
    return state;
}

void writeRandomState(const RandomState& state) {
    unsigned short words[3] = {state[0], state[1], state[2]};
    seed48(words);
}

} // namespace host::replay
