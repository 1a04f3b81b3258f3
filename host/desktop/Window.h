#pragma once
// The game's window and its renderer: accelerated with vsync when the machine allows, software otherwise.
#include "engine/render/SdlRenderer.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/WindowPlacement.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace host {

class Window {
public:
    // Null (and `error` filled) when there is no display to open a window on. The placement is fitted to
    // the displays there are (a display that is gone, a size larger than the display).
    static std::unique_ptr<Window> open(const std::string& title, const WindowPlacement& placement,
                                        std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::SdlRenderer& getRenderer() { return *renderer; }
    bool isVsynced() const { return vsync; }
    // The loop's pace in this window: vsync as granted, checked against the display's refresh.
    FramePacer& getPacer() { return pacer; }
    const FramePacer& getPacer() const { return pacer; }
    // Once the pacer has found vsync not holding: SDL's stand-in sleep goes, the deadline alone paces.
    void stopVsync();
    // In window coordinates, which pointer events use.
    void size(int& width, int& height) const { SDL_GetWindowSize(window, &width, &height); }
    void setSize(int width, int height) { SDL_SetWindowSize(window, width, height); }
    // The drawable's size: more pixels than points on a high-DPI display.
    void pixelSize(int& width, int& height) const { renderer->outputSize(width, height); }
    int x() const;
    int y() const;
    bool isFullscreen() const;
    // Returns the new state.
    bool toggleFullscreen();
    Uint32 id() const { return SDL_GetWindowID(window); }

    // Call on every window event: the size and position as a window are kept while it is neither
    // fullscreen, maximised nor minimised, so that they can be restored. The position is the top-left
    // corner of the window manager's frame round it, which is what opening a window there asks for.
    void trackPlacement();
    // How to open the window next time as it is now.
    WindowPlacement getPlacement() const;

private:
    Window() = default;
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;
    bool vsync = false;
    FramePacer pacer{false, 0};
    WindowPlacement normal; // the last size and position as a plain window
};

} // namespace host
