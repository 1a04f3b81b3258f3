/*
 * Turns each song into a score, plays that into stems, mixes them down and writes one WAV named
 * after the song; the loudness target is worked out once and shared, so the tracks match.
 */
#include "audio/music/MusicWriter.h"

#include "audio/effects/EffectTable.h"
#include "audio/music/Mixdown.h"
#include "audio/music/Performer.h"
#include "audio/music/Sequencer.h"
#include "audio/wav/WavWriter.h"

#include <string>

namespace assetgen::audio::music {

void writeTracks(const std::filesystem::path& dir) {
    const float loudness = fx::shotLoudnessDb() - kUnderTheShotDb;
    for (const Song& song : songs()) {
        const Score score = sequence(song);
        Stems stems = perform(song, score);
        writeWav(dir / (std::string(song.name) + ".wav"), mixdown(song, score, stems, loudness), int(kRate));
    }
}

} // namespace assetgen::audio::music
