/*
 * Carries the page's keydown and keyup events into SDL's queue as user events and recognises them
 * when they come out again. listenToKeys has to run first: it obtains the event type that onKey
 * stamps on each event and isPageKey compares with, and until then isPageKey answers false. The
 * usage id travels in user.code and the direction in user.data1, so onKey and isPageKey must
 * change together.
 */
#include "host/web/WebKeys.h"

#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace host::web {

namespace {

constexpr unsigned short kEnter = 40, kKeypadEnter = 88, kF11 = 68;

struct Named {
    const char* code;
    unsigned short usage;
};

// The keys whose code is not a letter, a digit, a function key or the keypad's digit (USB HID usage page 7).
constexpr Named kNamed[] = {
    {"Enter", 40},
    {"Escape", 41},
    {"Backspace", 42},
    {"Tab", 43},
    {"Space", 44},
    {"Minus", 45},
    {"Equal", 46},
    {"BracketLeft", 47},
    {"BracketRight", 48},
    {"Backslash", 49},
    {"Semicolon", 51},
    {"Quote", 52},
    {"Backquote", 53},
    {"Comma", 54},
    {"Period", 55},
    {"Slash", 56},
    {"CapsLock", 57},
    {"PrintScreen", 70},
    {"ScrollLock", 71},
    {"Pause", 72},
    {"Insert", 73},
    {"Home", 74},
    {"PageUp", 75},
    {"Delete", 76},
    {"End", 77},
    {"PageDown", 78},
    {"ArrowRight", 79},
    {"ArrowLeft", 80},
    {"ArrowDown", 81},
    {"ArrowUp", 82},
    {"NumLock", 83},
    {"NumpadDivide", 84},
    {"NumpadMultiply", 85},
    {"NumpadSubtract", 86},
    {"NumpadAdd", 87},
    {"NumpadEnter", 88},
    {"NumpadDecimal", 99},
    {"IntlBackslash", 100},
    {"ContextMenu", 101},
    {"NumpadEqual", 103},
    {"ControlLeft", 224},
    {"ShiftLeft", 225},
    {"AltLeft", 226},
    {"MetaLeft", 227},
    {"ControlRight", 228},
    {"ShiftRight", 229},
    {"AltRight", 230},
    {"MetaRight", 231},
};

// The number after `prefix` in `code` ("F11" -> 11), or -1.
int numberAfter(const char* code, const char* prefix) {
    // The digit test stands before strtol because strtol would also take a sign or leading spaces.
    // Text after the number gives -1 too.
    const size_t n = std::strlen(prefix);
    if (std::strncmp(code, prefix, n) != 0 || code[n] < '0' || code[n] > '9') return -1;
    char* end = nullptr;
    const long value = std::strtol(code + n, &end, 10);
    return *end ? -1 : int(value);
}

// Keys whose browser action would take the page from the game: Tab moves the focus, Space and Enter press
// the focused button, the arrows and Backspace scroll or go back.
bool isPageAction(unsigned short usage) {
    return usage == kEnter || usage == kKeypadEnter || (usage >= 42 && usage <= 44) ||
           (usage >= 79 && usage <= 82);
}

// Zero until listenToKeys has succeeded. Its address doubles as the non-null mark of a key going
// down and is not read through.
Uint32 keyEventType = 0;

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    const unsigned short usage = usageOfCode(e->code);
    if (!usage) return EM_FALSE;
    const bool modified = e->ctrlKey || e->altKey || e->metaKey;
    // F11 and Alt+Enter belong to the page's fullscreen switch (shell.html), as they do to the desktop's.
    const bool fullscreenKey = usage == kF11 || (e->altKey && (usage == kEnter || usage == kKeypadEnter));
    if (!e->repeat && !fullscreenKey) {
        SDL_Event event{};
        event.type = keyEventType;
        event.user.code = usage;
        event.user.data1 = type == EMSCRIPTEN_EVENT_KEYDOWN ? &keyEventType : nullptr;
        SDL_PushEvent(&event);
    }
    // True makes Emscripten prevent the browser's default action, for repeats as well, though they
    // are not queued. With Ctrl, Alt or Meta held the browser keeps its own shortcut.
    return isPageAction(usage) && !modified;
}

} // namespace

unsigned short usageOfCode(const char* code) {
    if (!code) return 0;
    // "KeyA" gives 4 and "KeyZ" 29.
    if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && !code[4])
        return (unsigned short)(4 + code[3] - 'A');
    // Zero follows nine in the usage ids: "Digit1" is 30, "Digit9" 38, "Digit0" 39. The keypad
    // does the same with 89, 97 and 98, while "NumpadAdd" has no digit and falls through to the
    // table.
    if (const int d = numberAfter(code, "Digit"); d >= 0 && d <= 9) return (unsigned short)(d ? 29 + d : 39);
    if (const int d = numberAfter(code, "Numpad"); d >= 0 && d <= 9) return (unsigned short)(d ? 88 + d : 98);
    // The function keys lie in two runs: F1 to F12 are 58 to 69, F13 to F24 are 104 to 115.
    if (const int f = numberAfter(code, "F"); f >= 1 && f <= 12) return (unsigned short)(57 + f);
    if (const int f = numberAfter(code, "F"); f >= 13 && f <= 24) return (unsigned short)(104 + f - 13);
    for (const Named& k : kNamed)
        if (std::strcmp(code, k.code) == 0) return k.usage;
    return 0;
}

void listenToKeys() {
    // A second call must not register the callbacks again. After a failure the type is still zero,
    // so a later call tries anew.
    if (keyEventType) return;
    const Uint32 type = SDL_RegisterEvents(1);
    if (type == Uint32(-1)) {
        std::printf("gravefield: no room in SDL's queue for the keys: %s\n", SDL_GetError());
        return;
    }
    keyEventType = type;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, onKey);
}

bool isPageKey(const SDL_Event& event, unsigned short& usage, bool& down) {
    if (!keyEventType || event.type != keyEventType) return false;
    usage = (unsigned short)event.user.code;
    down = event.user.data1 != nullptr;
    return true;
}

} // namespace host::web
