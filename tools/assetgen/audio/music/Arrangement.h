#pragma once
// A song's sections laid out into the form it plays before it repeats: the sections as written, a
// breakdown on the bridge's chords (thin drums, long bass notes, no lead), then the verse again with a
// counter-line under it, the bridge lifted an octave, more verse if the loop is still short, and the last
// section, whose fill runs back into the top. So a loop lasts at least kMinLoopSeconds and its halves differ.
#include "audio/music/Song.h"

#include <vector>

namespace assetgen::audio::music {

inline constexpr double kMinLoopSeconds = 90.0;

std::vector<Section> arrange(const Song& song);

} // namespace assetgen::audio::music
