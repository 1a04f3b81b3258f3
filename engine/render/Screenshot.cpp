#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;

// The PNG is made in memory: SDL_image ignores failed writes and a failed close, so a full disk would
// pass for a saved picture.
Bytes& sinkBytes(SDL_RWops* rw) {
    return *static_cast<Bytes*>(rw->hidden.unknown.data1);
}

Sint64 sinkSize(SDL_RWops* rw) {
    return Sint64(sinkBytes(rw).size());
}

// Only ever at the end: telling the position is all a writer asks of it.
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("the PNG buffer only appends");
    return sinkSize(rw);
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    sinkBytes(rw).insert(sinkBytes(rw).end(), bytes, bytes + size * count);
    return count;
}

int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool encodePng(SDL_Surface* surface, Bytes& png, std::string& error) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->hidden.unknown.data1 = &png;
    const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0 && !png.empty();
    if (!ok) error = std::string("cannot make the PNG: ") + IMG_GetError();
    return ok;
}

// Every write checked, the flush and the close too: a full disk shows only there.
bool writeFile(const std::string& path, const Bytes& bytes, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    error = "cannot write " + path + ": " + std::strerror(written ? errno : writeError);
    // A cut picture is worse than none.
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(path.c_str());
    return false;
}

} // namespace

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no picture to save: ") + SDL_GetError();
        return false;
    }
    // RGB only: a window's alpha channel means nothing.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // Read the whole output, bars included.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    SDL_RenderSetViewport(renderer, &viewport);
    if (!ok) error = std::string("cannot read the picture: ") + SDL_GetError();
    Bytes png;
    if (ok) ok = encodePng(shot, png, error) && writeFile(path, png, error);
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace engine
