#pragma once
// Look-ahead peak limiter for a loop: the gain is computed around the wrap, so the seam stays continuous.
#include "audio/dsp/Signal.h"

namespace assetgen::audio {

void limitLoop(Stereo& s, float ceilingDb, float rate, float releaseSeconds = 0.08f);

} // namespace assetgen::audio
