#pragma once
// The game's window and its renderer: accelerated with vsync when the machine allows, software otherwise.
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace host {

class Window {
public:
    // Null (and `error` filled) when there is no display to open a window on.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::SdlRenderer& getRenderer() { return *renderer; }
    bool isVsynced() const { return vsync; }
    // In window coordinates, which pointer events use.
    void size(int& width, int& height) const { SDL_GetWindowSize(window, &width, &height); }
    void setSize(int width, int height) { SDL_SetWindowSize(window, width, height); }
    bool isFullscreen() const;
    // Returns the new state.
    bool toggleFullscreen();
    Uint32 id() const { return SDL_GetWindowID(window); }

private:
    Window() = default;
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;
    bool vsync = false;
};

} // namespace host
