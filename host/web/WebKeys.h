#pragma once
// Keys by their place on the keyboard, as the desktop passes them: the page's KeyboardEvent.code as a USB HID
// usage id (SDL's scancodes, Common/KeyCodes.h). SDL's web backend names a key by the letter it types
// (keyCode), which on another layout is another place, so the page's keys come from here instead: into SDL's
// queue as they happen, in order with the pointer's events, and SDL's own key events are left aside.
#include <SDL.h>

namespace host::web {

// 0 for a code that has no usage id.
unsigned short usageOfCode(const char* code);

// Starts listening to the page's keys (repeats and the fullscreen keys left out, as on the desktop).
void listenToKeys();
// Whether `event` is one of those keys; its usage id and whether it went down.
bool isPageKey(const SDL_Event& event, unsigned short& usage, bool& down);

} // namespace host::web
