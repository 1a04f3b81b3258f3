#pragma once
// Reads the pattern text of Song.h and maps scale steps to semitones.
#include "audio/music/Song.h"

#include <string>
#include <vector>

namespace assetgen::audio::music {

struct Token {
    enum Kind { Note, Hold, Rest } kind = Rest;
    int step = 0;  // scale step
    int shift = 0; // semitones from '#' or 'b'
};
using PatternBar = std::vector<Token>;

// Bars split by '|'; an empty text gives no bars.
std::vector<PatternBar> parsePattern(const char* text);
std::vector<int> parseChords(const char* text);
// A drum row: the velocity of each step, 0 for a rest; `symbols` gets the step characters.
std::vector<float> parseRow(const char* row, std::string* symbols = nullptr);
// Semitones of a scale step from the tonic; steps below 0 or past 6 wrap into other octaves.
int semitones(Mode mode, int step);

} // namespace assetgen::audio::music
