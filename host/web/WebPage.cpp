/*
 * Each call goes to a function the page keeps on Module, to the browser's window, or to
 * Emscripten's HTML5 interface. Strings cross as C pointers and are copied into JavaScript strings
 * before the call returns.
 */
#include "host/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace host::web {

namespace {

EM_JS(void, jsSyncStore, (), { Module.gfSyncStore(); });
EM_JS(void, jsOpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(void, jsShowClosed, (), { Module.gfShowClosed(); });
EM_JS(void, jsShowFailure, (const char* text), { Module.gfShowFailure(UTF8ToString(text)); });
EM_JS(bool, jsIsTouchScreen, (), { return Module.gfIsTouchScreen(); });
using PageCallback = void (*)(void*); // EM_JS takes a parameter's name after one word of type
// The signature "vi" means no result and one integer argument, here the pointer. The listener is
// never removed, so self must outlive the page's use of it, and a second call adds a second
// listener.
EM_JS(void, jsOnPageHide, (PageCallback callback, void* self), {
    addEventListener(
        "pagehide", function() { dynCall("vi", callback, [self]); });
});

} // namespace

void syncStore() {
    jsSyncStore();
}

void openInNewTab(const std::string& url) {
    jsOpenInNewTab(url.c_str());
}

void showClosed() {
    jsShowClosed();
}

void showFailure(const std::string& text) {
    jsShowFailure(text.c_str());
}

void canvasSize(double& width, double& height) {
    // An element that cannot be measured reads as 0 by 0.
    if (emscripten_get_element_css_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS)
        width = height = 0;
}

double pixelRatio() {
    return emscripten_get_device_pixel_ratio();
}

bool isTouchScreen() {
    return jsIsTouchScreen();
}

void onPageHide(void (*callback)(void*), void* self) {
    jsOnPageHide(callback, self);
}

} // namespace host::web
