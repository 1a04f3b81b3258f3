/*
 * Turns the mixer's output into a WAV file at the pace of the run's frames. Opening points SDL's
 * disk driver at the write end of a pipe and writes a header with a data size of zero; after each
 * frame that frame's share of bytes moves from the pipe to the file, and finishing rewrites the
 * header with the real size. The pipe must be read until the mixer has closed, so a drain thread
 * takes over when capturing ends.
 */
#include "host/desktop/AudioCapture.h"

#include "engine/audio/SdlMixerAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace host {

namespace {

// Writes the low bytes of v, least significant first, as WAV needs whatever the machine's byte
// order: 44100 (0xAC44) in 2 bytes becomes 44 AC.
void put(std::FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        std::fputc(int((v >> (8 * i)) & 0xff), f);
}

// A plain 44-byte PCM header; the sizes are filled in by `finish`.
void writeHeader(std::FILE* f, int rate, int channels, uint32_t dataBytes) {
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts what follows its own field: the remaining 36 header bytes plus the
    // samples.
    put(f, 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put(f, 16, 4);
    put(f, 1, 2);
    put(f, uint32_t(channels), 2);
    put(f, uint32_t(rate), 4);
    put(f, uint32_t(rate * channels * 2), 4);
    put(f, uint32_t(channels * 2), 2);
    put(f, 16, 2);
    std::fwrite("data", 1, 4, f);
    put(f, dataBytes, 4);
}

} // namespace

bool AudioCapture::open(const std::string& file, std::string& error) {
    path = file;
    out = std::fopen(path.c_str(), "wb");
    int fds[2];
    if (!out || pipe2(fds, O_CLOEXEC) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    readEnd = fds[0];
    fcntl(fds[1], F_SETPIPE_SZ, 4096); // the least the kernel keeps: the audio thread stays close behind
    // The driver takes a file name, not a descriptor, so the pipe is given as a path. These
    // variables must be set before the mixer opens, as the driver reads them then.
    const std::string writeEnd = "/proc/self/fd/" + std::to_string(fds[1]);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", writeEnd.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::unique_ptr<engine::SdlMixerAudio> opened = engine::SdlMixerAudio::open(error);
    close(fds[1]); // the driver holds its own: the pipe ends when the mixer closes
    if (!opened) {
        error = "no sound on SDL's disk driver: " + error;
        return false;
    }
    rate = opened->rate();
    frameBytes = 2 * opened->channels();
    writeHeader(out, rate, opened->channels(), 0);
    mixer = std::move(opened);
    return true;
}

std::unique_ptr<engine::AudioEngine> AudioCapture::takeMixer() {
    return std::move(mixer);
}

bool AudioCapture::readInto(std::size_t bytes) {
    std::vector<char> buffer(bytes);
    std::size_t got = 0;
    while (got < bytes) {
        const ssize_t n = read(readEnd, buffer.data() + got, bytes - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += std::size_t(n);
    }
    return std::fwrite(buffer.data(), 1, bytes, out) == bytes;
}

bool AudioCapture::afterFrames(unsigned long frames) {
    if (failed || !out) return !failed;
    // Worked out from the first frame each time, so rounding never adds up, and divided before
    // frameBytes so that it ends on a whole sample frame. At 22050 Hz, frame 1 ends at 367 sample
    // frames and frame 2 at 735.
    const uint64_t wanted = uint64_t(frames) * uint64_t(rate) / 60 * uint64_t(frameBytes);
    if (wanted <= written) return true;
    if (!readInto(std::size_t(wanted - written))) {
        std::fprintf(stderr, "headless: the sound stopped coming, or %s could not be written\n",
                     path.c_str());
        failed = true;
        return false;
    }
    written = wanted;
    return true;
}

// The audio thread may be waiting to write into the pipe: it must get through to see that it is to stop.
void AudioCapture::startDrain() {
    if (readEnd < 0 || drain.joinable()) return;
    drain = std::thread([fd = readEnd] {
        char sink[4096];
        for (;;) {
            const ssize_t n = read(fd, sink, sizeof sink);
            if (n == 0 || (n < 0 && errno != EINTR)) return;
        }
    });
}

bool AudioCapture::finish(std::string& error) {
    startDrain();
    if (!out) return true;
    bool ok = !failed && std::fseek(out, 0, SEEK_SET) == 0;
    if (ok) writeHeader(out, rate, frameBytes / 2, uint32_t(written));
    // The fclose stands first so that the file is closed even when an earlier step failed.
    ok = std::fclose(out) == 0 && ok;
    out = nullptr;
    if (!ok) error = "cannot write " + path;
    return ok;
}

AudioCapture::~AudioCapture() {
    startDrain();
    // The mixer must be closed before the join: the drain ends only when the pipe's last write end
    // closes. A mixer that was taken must have been closed by its new owner by now, or the join
    // waits.
    mixer.reset(); // when the run never took it
    if (out) std::fclose(out);
    if (drain.joinable()) drain.join();
    if (readEnd >= 0) close(readEnd);
}

} // namespace host
