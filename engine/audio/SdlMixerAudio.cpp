#include "engine/audio/SdlMixerAudio.h"

#include "engine/audio/SoundFile.h"
#include "engine/resources/AssetLog.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace engine {

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3); // a missing decoder shows when a file of its kind fails to load
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio);
}

std::unique_ptr<AudioEngine> SdlMixerAudio::openOrNull() {
    std::string error;
    if (auto mixer = open(error)) return mixer;
    std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", error.c_str());
    return std::make_unique<NullAudioEngine>();
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    releaseMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// One line per file for the whole run: a missing file is a missing asset, a bad one says what is wrong.
void SdlMixerAudio::reportUnplayable(const std::string& path, const std::string& why) {
    if (!reported.insert(path).second) return;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        AssetLog::recordMissing(path);
    else
        std::fprintf(stderr, "audio: cannot play %s (%s); it stays silent\n", path.c_str(), why.c_str());
}

Mix_Chunk* SdlMixerAudio::chunkFor(const std::string& path) {
    auto it = chunks.find(path);
    if (it != chunks.end()) return it->second;
    std::vector<uint8_t> bytes;
    std::string why;
    Mix_Chunk* chunk = nullptr;
    if (soundfile::read(path, bytes, why)) {
        // Closed here, not by the loader: some of its failure paths leave the source open.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        chunk = Mix_LoadWAV_RW(source, 0);
        if (!chunk) why = Mix_GetError();
        SDL_RWclose(source);
    }
    if (!chunk) reportUnplayable(path, why);
    chunks.emplace(path, chunk);
    return chunk;
}

void SdlMixerAudio::unloadEffect(const std::string& path) {
    auto it = chunks.find(path);
    if (it == chunks.end()) return;
    if (it->second) Mix_FreeChunk(it->second); // halts the channels playing it first
    chunks.erase(it);
    reported.erase(path);
}

void SdlMixerAudio::preloadEffect(const std::string& path) {
    ++preloaded[path];
    chunkFor(path);
}

unsigned SdlMixerAudio::playEffect(const std::string& path, bool loop) {
    ++played[path];
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    // Channel -1: the first free one; when all are busy the new sound is dropped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    const unsigned id = nextId++;
    if (nextId == 0) nextId = 1;
    channelIds[channel] = id;
    return id;
}

void SdlMixerAudio::stopEffect(unsigned id) {
    if (id == 0) return;
    for (int channel = 0; channel < kChannels; ++channel)
        if (channelIds[channel] == id && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

void SdlMixerAudio::pauseAllEffects() {
    Mix_Pause(-1);
}
void SdlMixerAudio::resumeAllEffects() {
    Mix_Resume(-1);
}
void SdlMixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
}

int SdlMixerAudio::rate() const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return rate;
}

int SdlMixerAudio::channels() const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return channels;
}

int SdlMixerAudio::busyChannels() const {
    return Mix_Playing(-1);
}

// The music reads from its source, and the source from the bytes: released in that order.
void SdlMixerAudio::releaseMusic() {
    if (music) Mix_FreeMusic(music);
    music = nullptr;
    if (musicSource) SDL_RWclose(musicSource);
    musicSource = nullptr;
    musicBytes = {};
    loadedMusic.clear();
}

bool SdlMixerAudio::loadMusic(const std::string& path) {
    Mix_HaltMusic();
    releaseMusic();
    std::string why;
    if (soundfile::read(path, musicBytes, why)) {
        musicSource = SDL_RWFromConstMem(musicBytes.data(), int(musicBytes.size()));
        music = Mix_LoadMUS_RW(musicSource, 0);
        if (!music) why = Mix_GetError();
    }
    if (!music) {
        releaseMusic();
        reportUnplayable(path, why);
        return false;
    }
    loadedMusic = path;
    return true;
}

void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    musicHistory.push_back(path);
    if ((!music || loadedMusic != path) && !loadMusic(path)) {
        musicPath.clear();
        return;
    }
    Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        std::fprintf(stderr, "audio: cannot play %s: %s\n", path.c_str(), Mix_GetError());
        musicPath.clear();
        return;
    }
    musicPath = path;
}

void SdlMixerAudio::stopBackgroundMusic(bool releaseData) {
    Mix_HaltMusic();
    musicPath.clear();
    if (releaseData) releaseMusic();
}

void SdlMixerAudio::pauseBackgroundMusic() {
    Mix_PauseMusic();
}
void SdlMixerAudio::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const {
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudio::setBackgroundMusicVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME + 0.5f));
}

} // namespace engine
