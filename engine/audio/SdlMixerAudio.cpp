/*
 * Plays sound effects and one music track through SDL2_mixer, with a silent backend as fallback
 * when no device opens. An effect file is checked, decoded once into a cached chunk and handed by
 * raw pointer to the effect mixer, which adds it to the music in a hook on the audio thread.
 * Voices and the music stream keep pointing into memory held here, so playback has to stop before
 * that memory goes. A file that fails to load is reported and stays silent.
 */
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
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on another rate or channel count than asked for, so the real values
    // are read back. postMix reads the stream as int16_t and divides by the channel count, hence
    // the refusal of other formats and of counts under 1.
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1) {
        error = "the device took no 16-bit output";
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(0); // the effects are ours
    std::unique_ptr<SdlMixerAudio> mixer(new SdlMixerAudio(rate, channels));
    // The hook gets a bare pointer, so it is set only once `effects` exists.
    Mix_SetPostMix(&SdlMixerAudio::postMix, mixer.get());
    return mixer;
}

SdlMixerAudio::SdlMixerAudio(int rate, int channels)
    : outputRate(rate), outputChannels(channels), effects(std::make_unique<EffectMixer>(channels, rate)) {}

// On SDL's audio thread, after SDL_mixer has written the music into the stream.
void SdlMixerAudio::postMix(void* self, unsigned char* stream, int bytes) {
    auto* mixer = static_cast<SdlMixerAudio*>(self);
    // With stereo output, 4096 bytes are 4096 / (2 * 2) = 1024 frames.
    const std::size_t frames = std::size_t(bytes) / (sizeof(int16_t) * std::size_t(mixer->outputChannels));
    mixer->effects->mix(reinterpret_cast<int16_t*>(stream), frames);
    ++mixer->mixed;
}

std::unique_ptr<AudioEngine> SdlMixerAudio::openOrNull() {
    std::string error;
    if (auto mixer = open(error)) return mixer;
    std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", error.c_str());
    return std::make_unique<NullAudioEngine>();
}

SdlMixerAudio::~SdlMixerAudio() {
    // The hook goes first: from here on the audio thread no longer reads chunk samples through the
    // voices, so the chunks can be freed.
    Mix_SetPostMix(nullptr, nullptr);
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
    // A null entry counts as found, so a file that failed is not read again at each play.
    if (it != chunks.end()) return it->second;
    std::vector<uint8_t> bytes;
    std::string why;
    Mix_Chunk* chunk = nullptr;
    if (soundfile::read(path, bytes, why)) {
        // Closed here, not by the loader: some of its failure paths leave the source open.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        // Decodes the whole file into the chunk's own buffer in the output format, so `bytes` may
        // go when this function returns.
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
    if (it->second) {
        // Voices point straight into abuf, so they are stopped before the chunk is freed.
        effects->stopSamples(reinterpret_cast<const int16_t*>(it->second->abuf));
        Mix_FreeChunk(it->second);
    }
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
    const unsigned id = nextId++;
    // Id 0 means no sound and marks a free voice, so the counter skips it when it wraps past the
    // largest unsigned value.
    if (nextId == 0) nextId = 1;
    // The first free voice; when all are busy the new sound is dropped.
    const std::size_t frames = chunk->alen / (sizeof(int16_t) * std::size_t(outputChannels));
    if (!effects->start(id, reinterpret_cast<const int16_t*>(chunk->abuf), frames, loop)) return 0;
    return id;
}

void SdlMixerAudio::stopEffect(unsigned id) {
    if (id != 0) effects->stop(id);
}

void SdlMixerAudio::pauseAllEffects() {
    effects->pauseAll();
}
void SdlMixerAudio::resumeAllEffects() {
    effects->resumeAll();
}
void SdlMixerAudio::stopAllEffects() {
    effects->stopAll();
}

int SdlMixerAudio::busyChannels() const {
    return effects->busy();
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
        // The 0 leaves closing the source to releaseMusic. Music is decoded while it plays, so
        // musicBytes must stay unchanged until then.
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
    // A track still loaded from the same path starts over without reading the file. loadMusic
    // halts the old track before it tries, so after a failure musicPath is cleared.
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
    // SDL_mixer counts paused music as playing, hence the second test.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudio::setBackgroundMusicVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest step from 0 to 128: 0.7 gives 89.6 + 0.5 = 90.1, so 90.
    Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME + 0.5f));
}

} // namespace engine
