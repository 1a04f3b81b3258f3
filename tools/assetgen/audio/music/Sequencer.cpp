#include "audio/music/Sequencer.h"

#include "audio/dsp/Rng.h"
#include "audio/music/Arrangement.h"
#include "audio/music/Notation.h"

#include <cstring>

namespace assetgen::audio::music {

namespace {

struct Bar {
    double start, length;
    int chord; // scale degree of the chord root
    float swing;
};

// Where step i of n falls; odd eighths or sixteenths are pushed late by the swing.
double stepTime(const Bar& bar, std::size_t i, std::size_t n) {
    const double step = bar.length / double(n);
    const bool swung = (n == 8 || n == 16) && (i & 1);
    return bar.start + step * (double(i) + (swung ? bar.swing : 0.0));
}

const char* pick(const char* fill, const char* normal, bool useFill) {
    return useFill && fill && *fill ? fill : normal;
}

void addDrumRow(Score& score, Rng& rng, const Bar& bar, const char* row, Drum drum) {
    std::string symbols;
    const std::vector<float> v = parseRow(row, &symbols);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] <= 0.0f) continue;
        Drum d = drum;
        if (drum == Drum::TomMid)
            d = symbols[i] == 'h' ? Drum::TomHigh : symbols[i] == 'l' ? Drum::TomLow : d;
        score.hits.push_back({stepTime(bar, i, v.size()), d, v[i] * (1.0f + 0.06f * rng.bipolar())});
    }
}

void addDrums(Score& score, Rng& rng, const Bar& bar, const Groove& g, const Groove& fill, bool useFill) {
    const std::pair<const char * Groove::*, Drum> rows[] = {
        {&Groove::kick, Drum::Kick}, {&Groove::snare, Drum::Snare}, {&Groove::clap, Drum::Clap},
        {&Groove::hat, Drum::Hat},   {&Groove::open, Drum::Open},   {&Groove::ride, Drum::Ride},
        {&Groove::tom, Drum::TomMid}};
    for (const auto& [row, drum] : rows)
        addDrumRow(score, rng, bar, pick(fill.*row, g.*row, useFill), drum);
}

// Walks one bar of a note pattern: each note lasts until the next note or rest. A hold at the start of a bar
// carries on a note that sounded to the end of the bar before.
void addNotes(std::vector<Note>& out, const Bar& bar, const PatternBar& tokens, int base, int chordStep,
              Mode mode) {
    const std::size_t n = tokens.size();
    bool sounding = !out.empty() && std::abs(out.back().start + out.back().length - bar.start) < 1e-6;
    for (std::size_t i = 0; i < n; ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Rest) sounding = false;
        if (t.kind == Token::Hold && sounding) out.back().length = stepTime(bar, i + 1, n) - out.back().start;
        if (t.kind != Token::Note) continue;
        const double start = stepTime(bar, i, n);
        const float pitch = float(base + semitones(mode, chordStep + t.step) + t.shift);
        // Notes on the beat lean in a little harder: the line breathes with the groove.
        const float velocity = (i * 4) % n == 0 ? 1.0f : 0.82f;
        out.push_back({start, stepTime(bar, i + 1, n) - start, pitch, velocity, sounding});
        sounding = true;
    }
}

// The chord's tones voiced near the middle of the pad's register.
void addPadChord(std::vector<Note>& out, const Bar& bar, const Song& song) {
    constexpr int centre = 62;
    const int tones = song.pad.seventh ? 4 : 3;
    for (int k = 0; k < tones; ++k) {
        int pitch = song.tonic + semitones(song.mode, bar.chord + 2 * k);
        while (pitch < centre - 6)
            pitch += 12;
        while (pitch >= centre + 6)
            pitch -= 12;
        // A tone held over from the last bar's chord carries on instead of striking again.
        bool held = false;
        for (Note& prev : out)
            if (prev.pitch == float(pitch) && std::abs(prev.start + prev.length - bar.start) < 1e-6) {
                prev.length += bar.length;
                held = true;
            }
        if (!held) out.push_back({bar.start, bar.length, float(pitch), 1.0f});
    }
}

struct SectionPatterns {
    std::vector<PatternBar> bass, lead, arp;
    explicit SectionPatterns(const Section& s)
        : bass(parsePattern(s.bass)), lead(parsePattern(s.lead)), arp(parsePattern(s.arp)) {}
};

const PatternBar* cycle(const std::vector<PatternBar>& bars, int barInSection) {
    return bars.empty() ? nullptr : &bars[std::size_t(barInSection) % bars.size()];
}

void addSectionBar(Score& score, const Song& song, const Section& s, const SectionPatterns& p, const Bar& bar,
                   int b) {
    if (const PatternBar* t = cycle(p.bass, b))
        addNotes(score.bass, bar, *t, song.tonic, bar.chord, song.mode);
    if (const PatternBar* t = cycle(p.lead, b))
        addNotes(score.lead, bar, *t, song.tonic + 12 * (song.leadOctave + (s.leadUp ? 1 : 0)), 0, song.mode);
    if (const PatternBar* t = cycle(p.arp, b))
        addNotes(score.arp, bar, *t, song.tonic + 12 * song.arpOctave, bar.chord, song.mode);
    if (s.pad) addPadChord(score.pad, bar, song);
}

} // namespace

Score sequence(const Song& song) {
    Score score;
    score.beat = 60.0 / song.bpm;
    const double barLength = 4.0 * score.beat;
    const std::vector<Section> form = arrange(song);
    int totalBars = 0;
    for (const Section& s : form)
        totalBars += s.bars;
    Rng rng(std::strlen(song.name) * 131 + uint64_t(song.bpm));
    int index = 0;
    for (const Section& s : form) {
        const std::vector<int> chords = parseChords(s.chords);
        const SectionPatterns patterns(s);
        for (int b = 0; b < s.bars; ++b, ++index) {
            const Bar bar{index * barLength, barLength, chords[std::size_t(b) % chords.size()], song.swing};
            addDrums(score, rng, bar, s.groove, song.fill, index == totalBars - 1);
            if (s.crash && b == 0) score.hits.push_back({bar.start, Drum::Crash, 1.0f});
            addSectionBar(score, song, s, patterns, bar, b);
        }
    }
    score.length = totalBars * barLength;
    return score;
}

} // namespace assetgen::audio::music
