#pragma once
// The web's audio player: SDL2_mixer, with a record of what the game played for the page's probe. The game's
// "music_menu.wav" comes as the shipped "music_menu.ogg" already (the engine's file lookup maps the names).
#include "engine/audio/AudioEngine.h"

#include <map>
#include <memory>
#include <string>

namespace host::web {

class WebAudio : public engine::AudioEngine {
public:
    explicit WebAudio(std::unique_ptr<engine::AudioEngine> player) : player(std::move(player)) {}

    const std::map<std::string, int>& getPlayed() const { return played; } // by the game's path
    const std::string& getMusicPath() const { return musicPath; }          // empty when stopped

    void preloadEffect(const std::string& path) override { player->preloadEffect(path); }
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override { player->stopEffect(id); }
    void pauseAllEffects() override { player->pauseAllEffects(); }
    void resumeAllEffects() override { player->resumeAllEffects(); }
    void stopAllEffects() override { player->stopAllEffects(); }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override { player->pauseBackgroundMusic(); }
    void resumeBackgroundMusic() override { player->resumeBackgroundMusic(); }
    bool isBackgroundMusicPlaying() const override { return player->isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) override { player->setBackgroundMusicVolume(volume); }
    float getBackgroundMusicVolume() const override { return player->getBackgroundMusicVolume(); }

private:
    std::unique_ptr<engine::AudioEngine> player;
    std::map<std::string, int> played;
    std::string musicPath;
};

} // namespace host::web
