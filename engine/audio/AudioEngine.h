#pragma once
// The audio player: sound effects by full path on free channels, and one background-music stream.
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    // The installed backend; a NullAudioEngine until the host installs another.
    static AudioEngine& instance();
    static void install(std::unique_ptr<AudioEngine> backend);

    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned playEffect(const std::string& path, bool loop) = 0; // 0 when nothing plays
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0; // 0..1
    virtual float getBackgroundMusicVolume() const = 0;
};

// Plays nothing and records what was asked of it: used without an audio device, in headless runs and in
// tests. Counts and music history cover the whole run; the raw calls only the latest few, so a long
// headless run stays small.
class NullAudioEngine : public AudioEngine {
public:
    static constexpr size_t kRecentCalls = 256;

    struct Call {
        std::string verb;  // "preloadEffect", "playEffect", "stopBackgroundMusic", ...
        std::string path;  // empty where the call has none
        bool flag = false; // the loop or release-data argument, where the call has one
    };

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
    bool isBackgroundMusicPlaying() const override { return musicPlaying && !musicPaused; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return volume; }

    std::vector<Call> getCalls() const; // the latest kRecentCalls, oldest first
    const std::map<std::string, int>& getPreloaded() const { return preloaded; } // path -> count
    const std::map<std::string, int>& getPlayed() const { return played; }       // path -> count
    const std::vector<std::string>& getMusicHistory() const { return musicHistory; }
    const std::string& getMusicPath() const { return musicPath; } // empty when stopped
    void clearRecord();

private:
    void record(const char* verb, const std::string& path = {}, bool flag = false);

    // A ring whose slots keep their strings, so recording allocates nothing once it has wrapped.
    std::array<Call, kRecentCalls> calls;
    size_t nextCall = 0, callCount = 0;
    std::map<std::string, int> preloaded, played;
    std::vector<std::string> musicHistory;
    std::string musicPath;
    bool musicPlaying = false, musicPaused = false;
    float volume = 1.0f;
    unsigned nextId = 1;
};

} // namespace engine
