/*
 * Builds the list of eleven songs on the first call, menu theme first, and returns a reference to
 * that same vector ever after.
 */
#include "audio/music/tracks/Tracks.h"

namespace assetgen::audio::music {

const std::vector<Song>& songs() {
    static const std::vector<Song> all = {
        tracks::menuTheme(),  tracks::graveyardShift(), tracks::cryptRunner(), tracks::bonesShuffle(),
        tracks::shovelPunk(), tracks::mossFunk(),       tracks::hellGallop(),  tracks::neonTombs(),
        tracks::foggySwing(), tracks::ironCoffin(),     tracks::lastStand(),
    };
    return all;
}

} // namespace assetgen::audio::music
