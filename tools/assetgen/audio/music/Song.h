#pragma once
// A song described as data: key, tempo, sections of bars with chords, drum grooves and note patterns,
// and the voices that play them. Tracks.cpp holds the eleven songs; Sequencer turns one into notes.
//
// Patterns are text. A drum row is one bar, one character per step; its length sets the grid
// (16 sixteenths, 12 triplet eighths, 8 eighths): 'X' accent, 'x' hit, 'o' ghost, '.' rest; tom rows use
// 'h', 'm', 'l' (capitals accented). Note patterns are space-separated tokens, bars split by '|', cycled over
// the section; the token count of a bar sets its grid: a number is a scale step ('#' or 'b' after it
// shifts a semitone), '-' holds the previous note, '.' rests. Bass and arpeggio steps count from the bar's
// chord root, lead steps from the key's tonic.
#include <vector>

namespace assetgen::audio::music {

inline constexpr float kRate = 32000.0f;

enum class Mode { Aeolian, Dorian, Phrygian, Harmonic };

struct Groove {
    const char* kick = "";
    const char* snare = "";
    const char* clap = "";
    const char* hat = "";
    const char* open = "";
    const char* ride = "";
    const char* tom = "";
};

struct Section {
    int bars;
    const char* chords; // scale degrees of the chord roots, one per bar, cycled
    Groove groove;
    const char* bass = "";
    const char* lead = "";
    const char* arp = "";
    bool pad = true;
    bool crash = false;  // a crash cymbal on the section's first downbeat
    bool leadUp = false; // the lead an octave higher (a lift for a closing section)
};

struct Kit {
    float kickFrom = 150.0f, kickTo = 50.0f, kickDecay = 0.28f, kickClick = 0.5f;
    float snareHz = 185.0f, snareDecay = 0.13f, snareTone = 0.5f, snareBright = 1.0f;
    float hatPitch = 1.0f, hatDecay = 0.035f, openDecay = 0.22f;
    float tomHz = 110.0f;
};

enum class Wave { Saw, Square, Pulse, Bell, Organ }; // Bell: for the lead only (elsewhere a saw)

struct BassVoice {
    Wave wave = Wave::Saw;
    float cutoff = 220.0f, envAmount = 5.0f, envDecay = 0.12f, resonance = 1.2f;
    float sub = 0.4f, drive = 1.5f, length = 0.9f; // length: of the step, for staccato
};

struct LeadVoice {
    Wave wave = Wave::Saw;
    float cutoff = 2400.0f, envAmount = 1.5f, envDecay = 0.25f, resonance = 1.0f;
    float attack = 0.01f, release = 0.12f;
    float vibratoCents = 18.0f, vibratoHz = 5.5f, glide = 0.008f, detuneCents = 8.0f;
    float pulseWidth = 0.3f;
};

struct PadVoice {
    Wave wave = Wave::Saw;
    float cutoff = 1400.0f, attack = 0.4f, release = 0.8f, detuneCents = 9.0f;
    bool seventh = false;
};

struct ArpVoice {
    Wave wave = Wave::Square;
    float cutoff = 2600.0f, decay = 0.12f;
};

// Gains over each stem's usual loudness (1 keeps it): the song's balance.
struct MixLevels {
    float kick = 1.0f, drums = 1.0f, bass = 1.0f, lead = 1.0f, pad = 1.0f, arp = 1.0f;
    float reverb = 0.3f, delay = 0.25f, pump = 0.5f; // pump: how far the pad and arp duck under the kick
};

struct Song {
    const char* name;
    float bpm;
    int tonic; // MIDI note of the key in the bass register
    Mode mode;
    float swing; // 0 straight, 0.33 a heavy shuffle on the odd steps
    std::vector<Section> sections;
    Groove
        fill; // the song's last bar, leading back to the top: rows given replace the section's, "." silences
    Kit kit;
    BassVoice bass;
    LeadVoice lead;
    PadVoice pad;
    ArpVoice arp;
    MixLevels mix;
    int leadOctave = 3, arpOctave = 3; // above the tonic; the pad sits around middle C whatever the key
};

const std::vector<Song>& songs();

} // namespace assetgen::audio::music
