#include "audio/music/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen::audio::music {

namespace {

bool has(const char* pattern) {
    return pattern && *pattern;
}

int barsOf(const std::vector<Section>& form) {
    int bars = 0;
    for (const Section& s : form)
        bars += s.bars;
    return bars;
}

// The section the melody lives in: the longest one with a lead (the first such on a tie).
const Section& verseOf(const std::vector<Section>& sections) {
    const Section* best = &sections.front();
    for (const Section& s : sections)
        if (has(s.lead) && (!has(best->lead) || s.bars > best->bars)) best = &s;
    return *best;
}

// The first section after the verse on other chords: the song's contrast.
const Section& bridgeOf(const std::vector<Section>& sections, const Section& verse) {
    for (const Section& s : sections)
        if (&s > &verse && std::strcmp(s.chords, verse.chords) != 0) return s;
    return sections.size() > 2 ? sections[sections.size() - 2] : sections.back();
}

const char* anyArp(const std::vector<Section>& sections) {
    for (const Section& s : sections)
        if (has(s.arp)) return s.arp;
    return "";
}

// The bridge's chords under a kick on the one and a quiet ride; the arpeggio carries it, or where the song
// has none, the bridge's melody an octave up.
Section breakdown(const Section& bridge, const char* arp) {
    Section b = bridge;
    b.bars = 8;
    b.groove = Groove{.kick = "X...............", .ride = "x...x...x...x..."};
    b.bass = "0 - - - - - - -";
    b.arp = has(bridge.arp) ? bridge.arp : arp;
    b.lead = has(b.arp) ? "" : bridge.lead;
    b.leadUp = !has(b.arp);
    b.pad = true;
    b.crash = false;
    return b;
}

// The verse again: with an arpeggio under it where it had none, else with its melody an octave up.
Section secondVerse(const Section& verse, const char* arp) {
    Section v = verse;
    if (!has(v.arp) && has(arp))
        v.arp = arp;
    else
        v.leadUp = has(v.lead);
    v.crash = true;
    return v;
}

Section lifted(const Section& bridge) {
    Section b = bridge;
    b.leadUp = has(b.lead);
    b.crash = true;
    return b;
}

} // namespace

std::vector<Section> arrange(const Song& song) {
    const std::vector<Section>& written = song.sections;
    if (written.empty()) return {};
    const int needed = int(std::ceil(kMinLoopSeconds * song.bpm / 240.0 - 1e-9));
    const Section& verse = verseOf(written);
    const Section& bridge = bridgeOf(written, verse);
    const char* arp = anyArp(written);

    std::vector<Section> form(written.begin(), written.end());
    form.push_back(breakdown(bridge, arp));
    form.push_back(secondVerse(verse, arp));
    form.push_back(lifted(bridge));
    // Short of the length, more of the verse as written, a phrase of four bars at a time.
    const int last = written.back().bars;
    while (barsOf(form) + last < needed) {
        Section more = verse;
        more.bars = std::min(verse.bars, (needed - last - barsOf(form) + 3) / 4 * 4);
        more.crash = true;
        form.push_back(more);
    }
    form.push_back(written.back());
    return form;
}

} // namespace assetgen::audio::music
