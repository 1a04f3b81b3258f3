// Sound files through the engine's real audio path: the bytes become a file that the SDL_mixer backend
// preloads, plays as looping and one-shot effects and as music (looping, then once), and mixes for a few
// buffers each time. One backend for the whole run (closing the device waits for it to drain); each input
// is unloaded after it.
#include "engine/audio/SdlMixerAudio.h"
#include "fuzz/driver/StderrCapture.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string g_soundFile;
std::unique_ptr<engine::SdlMixerAudio> g_audio;

// Lets the mixer fill `buffers` more buffers, effects mixed in; a mixer that stops for seconds is stuck in a
// decoder.
void MixFor(int buffers) {
    const int until = g_audio->buffersMixed() + buffers;
    for (int waited = 0; g_audio->buffersMixed() < until; ++waited) {
        if (waited > 10000) {
            fuzz::Say("the mixer stopped mixing\n");
            std::abort();
        }
        SDL_Delay(1);
    }
}

void WriteSoundFile(const uint8_t* data, size_t size) {
    std::ofstream out(g_soundFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The dummy driver mixes in real time, one buffer per 23 ms; the disk driver mixes into /dev/null as
    // fast as it can, so a few buffers of every input cost little.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    // Removed at exit, after the handler below has closed the mixer.
    static const testsupport::TempFolder folder("gf-fuzz-wav");
    g_soundFile = folder.file("sound.wav");
    std::string error;
    g_audio = engine::SdlMixerAudio::open(error);
    if (!g_audio) {
        std::fprintf(stderr, "no audio device: %s\n", error.c_str());
        std::abort();
    }
    std::atexit([] { g_audio.reset(); });
    return 0;
}

namespace {

void LoadAndPlay(const uint8_t* data, size_t size) {
    WriteSoundFile(data, size);
    engine::SdlMixerAudio* audio = g_audio.get();
    audio->preloadEffect(g_soundFile);
    const unsigned once = audio->playEffect(g_soundFile, false);
    audio->playEffect(g_soundFile, true);
    audio->playBackgroundMusic(g_soundFile, true);
    MixFor(3);
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopEffect(once);
    audio->setBackgroundMusicVolume(0.5f);
    audio->stopBackgroundMusic(false);
    audio->playBackgroundMusic(g_soundFile, false); // the kept data again
    MixFor(2);
    audio->stopAllEffects();
    audio->stopBackgroundMusic(true);
    audio->unloadEffect(g_soundFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string notices = fuzz::CaptureStderr([&] { LoadAndPlay(data, size); });
    if (!fuzz::EveryLineStartsWith(notices, {"audio: ", "missing asset: "})) {
        fuzz::Say("a notice that is not one line:\n" + notices);
        std::abort();
    }
    return 0;
}
