#pragma once
// Turns a song, laid out in its form (Arrangement.h), into timed drum hits and notes over one loop.
#include "audio/music/Song.h"

#include <vector>

namespace assetgen::audio::music {

enum class Drum { Kick, Snare, Clap, Hat, Open, Ride, TomHigh, TomMid, TomLow, Crash, Count };

struct Hit {
    double start; // seconds from the loop's top
    Drum drum;
    float velocity;
};

struct Note {
    double start, length; // seconds
    float pitch;          // MIDI
    float velocity;
    bool legato = false; // follows the previous note without a gap (the lead glides into it)
};

struct Score {
    double length = 0.0; // seconds of the loop
    double beat = 0.0;   // seconds of a quarter note
    std::vector<Hit> hits;
    std::vector<Note> bass, lead, pad, arp;
};

Score sequence(const Song& song);

} // namespace assetgen::audio::music
