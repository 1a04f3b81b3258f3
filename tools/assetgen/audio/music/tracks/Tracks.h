#pragma once
// One function per song, each in its own file.
#include "audio/music/Song.h"

namespace assetgen::audio::music::tracks {

Song menuTheme();
Song graveyardShift(); // music_game1
Song cryptRunner();    // music_game2
Song bonesShuffle();   // music_game3
Song shovelPunk();     // music_game4
Song mossFunk();       // music_game5
Song hellGallop();     // music_game6
Song neonTombs();      // music_game7
Song foggySwing();     // music_game8
Song ironCoffin();     // music_game9
Song lastStand();      // music_game10

} // namespace assetgen::audio::music::tracks
