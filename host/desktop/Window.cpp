#include "host/desktop/Window.h"

#include <cstdio>

namespace host {

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, std::string& error) {
    std::unique_ptr<Window> w(new Window);
    w->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window, 160, 90);
    SDL_Renderer* sdl =
        SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) {
        std::fprintf(stderr, "window: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
        sdl = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    w->vsync = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    w->renderer = std::make_unique<engine::SdlRenderer>(sdl);
    return w;
}

Window::~Window() {
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
}

bool Window::isFullscreen() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

bool Window::toggleFullscreen() {
    const bool next = !isFullscreen();
    if (SDL_SetWindowFullscreen(window, next ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "window: cannot switch fullscreen: %s\n", SDL_GetError());
    }
    return isFullscreen();
}

} // namespace host
