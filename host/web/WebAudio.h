#pragma once
// The web's audio player: SDL2_mixer under a name table. The game asks for its sounds and music by the names
// the desktop files have ("music_menu.wav"); the web's tree holds them as OGG Vorbis ("music_menu.ogg"), a
// sixth of the download. The table is read from the tree itself at start. A game music track the tree lacks
// is fetched by the page when first asked for (webapp.js): the music is silent until it has come, then
// plays if the game still wants it.
#include "engine/audio/AudioEngine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host::web {

class WebAudio : public engine::AudioEngine {
public:
    // `folders`: where the web's audio files are, below the resource root.
    WebAudio(std::unique_ptr<engine::AudioEngine> player, const std::string& root,
             const std::vector<std::string>& folders);

    // The file the player gets for a path the game asked for: the table's entry for its file name, else the
    // path as it is.
    const std::string& fileFor(const std::string& path) const;
    const std::map<std::string, int>& getPlayed() const { return played; } // by the game's path
    const std::string& getMusicPath() const { return musicPath; }          // empty when stopped
    bool isMusicComing() const { return coming; } // asked for, its track not here yet
    bool isMusicHeard() const { return player->isBackgroundMusicPlaying(); }
    // Reads the folders again: files come later on the web (LaterPackage).
    void rescan();
    // A track has come (the page wrote it into the tree): it plays if it is still the music asked for.
    void trackArrived();

    void preloadEffect(const std::string& path) override { player->preloadEffect(fileFor(path)); }
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override { player->stopEffect(id); }
    void pauseAllEffects() override { player->pauseAllEffects(); }
    void resumeAllEffects() override { player->resumeAllEffects(); }
    void stopAllEffects() override { player->stopAllEffects(); }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    // A track on its way counts as playing: the game pauses it for the background as it would a heard one.
    bool isBackgroundMusicPlaying() const override { return coming || player->isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) override { player->setBackgroundMusicVolume(volume); }
    float getBackgroundMusicVolume() const override { return player->getBackgroundMusicVolume(); }

private:
    std::unique_ptr<engine::AudioEngine> player;
    std::string root;
    std::vector<std::string> folders;
    std::map<std::string, std::string> table; // "NAME.wav" -> root/folder/NAME.ogg
    std::map<std::string, int> played;
    std::string musicPath;
    bool musicLoop = false;
    bool coming = false;
    bool paused = false; // the game paused the music: a track that comes meanwhile waits for its resume
};

} // namespace host::web
