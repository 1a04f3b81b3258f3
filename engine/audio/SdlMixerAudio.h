#pragma once
// The audio player on SDL2_mixer: effects by full path on any free voice (loaded once, kept), one
// background-music stream. WAV, MP3 and Ogg Vorbis, checked first (SoundFile.h). SDL_mixer decodes and
// plays the music; the effects are mixed over it by our EffectMixer in its post-mix hook, limited with it.
// It keeps the same record of calls as the null backend does (what was preloaded and played, which music),
// so a state dump reads the same with either.
#include "engine/audio/AudioEngine.h"
#include "engine/audio/EffectMixer.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_RWops;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerAudio : public AudioEngine {
public:
    static constexpr int kChannels = EffectMixer::kVoices;

    // Opens the audio device; null (and `error` filled) when there is none.
    static std::unique_ptr<SdlMixerAudio> open(std::string& error);
    // The mixer backend when a device opens, otherwise the null backend and one line on stderr.
    static std::unique_ptr<AudioEngine> openOrNull();
    ~SdlMixerAudio() override;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return volume; }

    const std::map<std::string, int>& getPreloaded() const { return preloaded; } // path -> count
    const std::map<std::string, int>& getPlayed() const { return played; }       // path -> count
    const std::vector<std::string>& getMusicHistory() const { return musicHistory; }
    const std::string& getMusicPath() const { return musicPath; } // empty when stopped
    int busyChannels() const;
    float lowestLimiterGain() const { return effects->lowestGain(); } // 1 while nothing was limited
    int buffersMixed() const { return mixed.load(); } // by the audio thread, since the device opened
    int rate() const { return outputRate; }
    int channels() const { return outputChannels; }
    // Stops and frees a loaded effect, so its file is read again at the next play.
    void unloadEffect(const std::string& path);

private:
    SdlMixerAudio(int rate, int channels);
    static void postMix(void* self, unsigned char* stream, int bytes);
    Mix_Chunk* chunkFor(const std::string& path);
    bool loadMusic(const std::string& path);
    void releaseMusic();
    void reportUnplayable(const std::string& path, const std::string& why);

    std::map<std::string, Mix_Chunk*> chunks; // null for a file that failed to load
    int outputRate, outputChannels;
    std::unique_ptr<EffectMixer> effects;
    std::atomic<int> mixed{0};
    unsigned nextId = 1;
    Mix_Music* music = nullptr;
    SDL_RWops* musicSource = nullptr; // what `music` streams from: musicBytes
    std::vector<uint8_t> musicBytes;  // the checked file
    std::string loadedMusic;          // the file `music` was loaded from
    std::string musicPath;
    float volume = 1.0f;
    std::map<std::string, int> preloaded, played;
    std::vector<std::string> musicHistory;
    std::set<std::string> reported; // files found unplayable
};

} // namespace engine
