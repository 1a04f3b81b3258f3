#include "host/desktop/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace host {

namespace {

constexpr int kMinWidth = 160, kMinHeight = 90;

WindowPlacement fitted(const WindowPlacement& wanted) {
    // SDL returns a negative number on failure, which becomes 0 and leaves the placement unfitted;
    // 16 is the size of the array below.
    const int count = std::clamp(SDL_GetNumVideoDisplays(), 0, 16);
    DisplayArea areas[16];
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        // The usable bounds leave out taskbars and docks; the full bounds stand in when SDL cannot
        // tell.
        if (SDL_GetDisplayUsableBounds(i, &r) != 0) SDL_GetDisplayBounds(i, &r);
        areas[i] = {r.x, r.y, r.w, r.h};
    }
    return fitToDisplays(wanted, areas, count, kMinWidth, kMinHeight);
}

// SDL's software renderer draws into the window's framebuffer, which SDL would otherwise show through a
// GL texture: without a GPU that is software GL, and it costs as much as the drawing. X11 shows the
// framebuffer itself (shared memory). Other drivers keep SDL's way, and so does an explicit setting.
// True when software frames are shown directly: then nothing waits for the display's refresh.
bool presentSoftwareFramesDirectly() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE);
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, const WindowPlacement& wanted,
                                     std::string& error) {
    std::unique_ptr<Window> w(new Window);
    const WindowPlacement p = fitted(wanted);
    const int x = p.x ? *p.x : int(SDL_WINDOWPOS_CENTERED_DISPLAY(p.display));
    const int y = p.y ? *p.y : int(SDL_WINDOWPOS_CENTERED_DISPLAY(p.display));
    // High-DPI displays give a drawable of more pixels than the window has points: the renderer draws
    // at the drawable's size and pointer positions, in points, map through the window's size.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (p.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    // Opened fullscreen on its display, the window still knows its windowed size for the way back.
    if (p.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window = SDL_CreateWindow(title.c_str(), x, y, p.width, p.height, flags);
    if (!w->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->normal = p;
    w->trackPlacement();
    SDL_SetWindowMinimumSize(w->window, kMinWidth, kMinHeight);
    const bool directSoftware = presentSoftwareFramesDirectly();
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
    // The software renderer claims the vsync it was asked for; shown directly, it has none.
    w->vsync = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
               !(directSoftware && (info.flags & SDL_RENDERER_SOFTWARE));
    // The display's own refresh, which a vsynced present waits for (0 when SDL does not know it).
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(w->window));
    const int refreshRate = SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    w->pacer = FramePacer(w->vsync, refreshRate > 0 ? 1.0 / refreshRate : 0);
    w->renderer = std::make_unique<engine::SdlRenderer>(sdl);
    return w;
}

void Window::stopVsync() {
    if (SDL_RenderSetVSync(renderer->sdl(), 0) != 0)
        std::fprintf(stderr, "window: cannot turn vsync off: %s\n", SDL_GetError());
}

Window::~Window() {
    // Members are destroyed after this body, so without the reset the renderer would outlive the
    // window it draws to.
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
}

int Window::x() const {
    int x = 0;
    SDL_GetWindowPosition(window, &x, nullptr);
    return x;
}

int Window::y() const {
    int y = 0;
    SDL_GetWindowPosition(window, nullptr, &y);
    return y;
}

// SDL reports where the window's content is; a window manager puts its frame (title bar and borders)
// where SDL_CreateWindow asks. So the corner kept is the frame's, and the window reopens where it was.
void Window::trackPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    int x = 0, y = 0, top = 0, left = 0;
    SDL_GetWindowPosition(window, &x, &y);
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) top = left = 0; // none known
    SDL_GetWindowSize(window, &normal.width, &normal.height);
    normal.x = x - left;
    normal.y = y - top;
}

WindowPlacement Window::getPlacement() const {
    WindowPlacement p = normal;
    const Uint32 flags = SDL_GetWindowFlags(window);
    // SDL's desktop-fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test covers
    // both kinds.
    p.fullscreen = flags & SDL_WINDOW_FULLSCREEN;
    p.maximized = flags & SDL_WINDOW_MAXIMIZED;
    p.display = std::max(0, SDL_GetWindowDisplayIndex(window));
    return p;
}

bool Window::isFullscreen() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

bool Window::toggleFullscreen() {
    const bool next = !isFullscreen();
    if (SDL_SetWindowFullscreen(window, next ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "window: cannot switch fullscreen: %s\n", SDL_GetError());
    }
    // Asked of the window again, so a failed switch returns the state that still holds.
    return isFullscreen();
}

} // namespace host
