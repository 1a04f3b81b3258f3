// Music and sound effects by bare name; the file extension follows the platform's audio files.
#include "Common/GameManagerBase.h"

#include "Common/GameScene.h"
#include "Common/MenuScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Application.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/UserDefault.h"

#include <string>
#include <utility>

namespace {
using engine::TargetPlatform;

// Differs from the music table on Android and the Apple platforms, so effects and music need their
// own files there. An unlisted platform gets the bare name.
const char* EffectExtension(TargetPlatform platform) {
    switch (platform) {
    case TargetPlatform::Windows:
    case TargetPlatform::Linux:
    case TargetPlatform::Android:
        return ".wav";
    case TargetPlatform::MacOS:
    case TargetPlatform::IPhone:
    case TargetPlatform::IPad:
        return ".caf";
    default:
        return "";
    }
}

const char* MusicExtension(TargetPlatform platform) {
    switch (platform) {
    case TargetPlatform::Windows:
    case TargetPlatform::Linux:
        return ".wav";
    case TargetPlatform::Android:
        return ".mp3";
    case TargetPlatform::MacOS:
    case TargetPlatform::IPhone:
    case TargetPlatform::IPad:
        return ".m4a";
    default:
        return "";
    }
}

// Looked up again at each start of music, unlike the effects, whose paths are kept.
std::string MusicPath(const char* name) {
    const TargetPlatform platform = engine::Application::getTargetPlatform();
    return engine::FileUtils::instance().fullPathForFilename(std::string(name) + MusicExtension(platform));
}
} // namespace

// The returned reference stays valid while other effects are added, because an unordered_map does
// not move its elements when it grows.
const std::string& GameManagerBase::EffectPath(const char* name) {
    // NameHash and std::equal_to<> accept a string_view, so a repeated sound builds no
    // std::string. The name must not be null.
    auto it = effectPaths.find(std::string_view(name));
    if (it == effectPaths.end()) {
        const TargetPlatform platform = engine::Application::getTargetPlatform();
        std::string path =
            engine::FileUtils::instance().fullPathForFilename(std::string(name) + EffectExtension(platform));
        // The map copies the name, so the caller's text need not outlive the call.
        it = effectPaths.emplace(name, std::move(path)).first;
    }
    return it->second;
}

void GameManagerBase::PreloadSound(const char* name) {
    // Also fills the path cache, so the first PlaySound() of this name needs no file lookup.
    engine::AudioEngine::instance().preloadEffect(EffectPath(name));
}

int GameManagerBase::PlaySound(const char* name, bool loop) {
    // With sounds off the caller gets -1 instead of an effect id, and the path is not looked up.
    if (!soundsOn) return -1;
    return int(engine::AudioEngine::instance().playEffect(EffectPath(name), loop));
}

// In the background nothing starts: the foreground plays the music of the scene it comes back to.
void GameManagerBase::PlayMusic(const char* name, bool loop) {
    if (!musicOn || inBackground) return;
    engine::AudioEngine::instance().playBackgroundMusic(MusicPath(name), loop);
}

void GameManagerBase::StopMusic() {
    engine::AudioEngine::instance().stopBackgroundMusic(false);
}

void GameManagerBase::PauseMusic() {
    engine::AudioEngine::instance().pauseBackgroundMusic();
}

void GameManagerBase::ResumeMusic() {
    // A request made in the background is dropped, not remembered for later.
    if (inBackground) return;
    engine::AudioEngine::instance().resumeBackgroundMusic();
}

void GameManagerBase::SetMusicOn(bool on) {
    // Setting the same value again neither restarts the music nor saves.
    if (on == musicOn) return;
    // Set before the callback, because PlayMusic() tests this switch and would refuse to start.
    musicOn = on;
    if (!musicOn) StopMusic();
    // The new value must be in the store before SaveUserDefault() runs at the end.
    engine::UserDefault::instance().setBoolForKey("MusicOn", musicOn);
    OnMusicEnabledStateChanged();
    SaveUserDefault(false, "switch");
}

void GameManagerBase::SetSoundsOn(bool on) {
    if (on == soundsOn) return;
    soundsOn = on;
    // Switching off also silences effects already playing, looped ones included; PlaySound() only
    // refuses new ones.
    if (!soundsOn) engine::AudioEngine::instance().stopAllEffects();
    engine::UserDefault::instance().setBoolForKey("SoundsOn", soundsOn);
    OnSoundsEnabledStateChanged();
    SaveUserDefault(false, "switch");
}

// Starts the music of the menu or game scene when the switch goes on; with another scene running
// it stays silent. Stopping is already done in SetMusicOn().
void GameManagerBase::OnMusicEnabledStateChanged() {
    if (!musicOn) return;
    if (IsRunning(menuScene))
        PlayMenuMusic();
    else if (IsRunning(gameScene))
        PlayGameMusic();
}
