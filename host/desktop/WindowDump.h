#pragma once
// The window's part of the state dump (windowed runs only): its size in points and in pixels, where it is,
// on which display, fullscreen or maximised, and the placement the next run will open it with.
#include <nlohmann/json.hpp>

namespace host {

class Window;
nlohmann::json describeWindow(const Window& window);

} // namespace host
