#pragma once
// The game's random generator (lrand48) as three 16-bit words, read and put back.
#include "host/common/replay/Recording.h"

namespace host::replay {

RandomState readRandomState();
void writeRandomState(const RandomState& state);

} // namespace host::replay
