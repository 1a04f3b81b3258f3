#include "audio/music/MusicWriter.h"

#include "audio/effects/EffectTable.h"
#include "audio/music/Mixdown.h"
#include "audio/music/Performer.h"
#include "audio/music/Sequencer.h"
#include "audio/wav/WavWriter.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace assetgen::audio::music {

namespace {
// Songs are independent; a few at a time keeps the generator quick without a song's stems (some 200 MB
// each at 90 s) piling up in memory.
constexpr unsigned kWorkers = 2;
} // namespace

void writeTracks(const std::filesystem::path& dir) {
    const float loudness = fx::shotLoudnessDb() - kUnderTheShotDb;
    const std::vector<Song>& all = songs();
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < all.size(); i = next++) {
            const Song& song = all[i];
            const Score score = sequence(song);
            Stems stems = perform(song, score);
            writeWav(dir / (std::string(song.name) + ".wav"), mixdown(song, score, stems, loudness),
                     int(kRate));
        }
    };
    std::vector<std::thread> workers;
    for (unsigned w = 1; w < kWorkers; ++w)
        workers.emplace_back(work);
    work();
    for (std::thread& t : workers)
        t.join();
}

} // namespace assetgen::audio::music
