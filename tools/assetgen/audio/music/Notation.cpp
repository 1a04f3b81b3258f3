/*
 * Turns the song text into numbers: note patterns into bars of tokens, chord text into scale
 * degrees and drum rows into velocities. A null text is read as an empty one. Accidentals stay
 * apart from the scale step, because the sequencer adds them in semitones after semitones() has
 * looked the step up.
 */
#include "audio/music/Notation.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace assetgen::audio::music {

namespace {

Token parseToken(const std::string& word) {
    // The bare dash has to be caught before strtol, which finds no digits in it and would have it
    // rejected; "-1" goes on to be read as a step.
    if (word == "-") return {Token::Hold};
    if (word == ".") return {Token::Rest};
    Token t{Token::Note};
    char* end = nullptr;
    t.step = int(std::strtol(word.c_str(), &end, 10));
    if (end == word.c_str()) throw std::invalid_argument("bad note token: " + word);
    for (; *end; ++end)
        t.shift += *end == '#' ? 1 : *end == 'b' ? -1 : 0;
    return t;
}

} // namespace

std::vector<PatternBar> parsePattern(const char* text) {
    std::vector<PatternBar> bars;
    std::stringstream all(text ? text : "");
    std::string barText;
    while (std::getline(all, barText, '|')) {
        std::stringstream words(barText);
        PatternBar bar;
        for (std::string w; words >> w;)
            bar.push_back(parseToken(w));
        if (!bar.empty()) bars.push_back(bar);
    }
    return bars;
}

std::vector<int> parseChords(const char* text) {
    std::vector<int> chords;
    std::stringstream words(text ? text : "");
    for (int d; words >> d;)
        chords.push_back(d);
    // The sequencer takes the bar number modulo this size, so the list must not be empty.
    if (chords.empty()) chords.push_back(0);
    return chords;
}

std::vector<float> parseRow(const char* row, std::string* symbols) {
    std::vector<float> v;
    for (const char* c = row; c && *c; ++c) {
        const bool accent = std::isupper(static_cast<unsigned char>(*c));
        const char lower = char(std::tolower(static_cast<unsigned char>(*c)));
        v.push_back(lower == 'x' || lower == 'h' || lower == 'm' || lower == 'l' ? (accent ? 1.0f : 0.75f)
                    : lower == 'o'                                               ? 0.4f
                                                                                 : 0.0f);
        if (symbols) symbols->push_back(lower);
    }
    return v;
}

int semitones(Mode mode, int step) {
    static constexpr std::array<std::array<int, 7>, 4> kScales = {{
        {0, 2, 3, 5, 7, 8, 10}, // aeolian
        {0, 2, 3, 5, 7, 9, 10}, // dorian
        {0, 1, 3, 5, 7, 8, 10}, // phrygian
        {0, 2, 3, 5, 7, 8, 11}, // harmonic minor
    }};
    // Integer division truncates towards zero, so negative steps are rounded down by hand: step -1
    // gives octave -1 and index 6, in aeolian 10 - 12 = -2 semitones.
    const int octave = step >= 0 ? step / 7 : -((6 - step) / 7);
    const int index = step - octave * 7;
    return kScales[std::size_t(mode)][std::size_t(index)] + 12 * octave;
}

} // namespace assetgen::audio::music
