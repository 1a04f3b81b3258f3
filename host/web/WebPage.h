#pragma once
// What the host asks of the page around the canvas (shell.html, pre.js): the store's sync, links in a new
// tab, the notices that the game was closed or cannot run, the canvas's size, the page's going away.
#include <string>

namespace host::web {

// Writes the save folder to IndexedDB: issued before this returns, so a page closed at once keeps it; in
// order with the earlier ones. Nothing once another tab has taken the save (tabs.js).
void syncStore();
void openInNewTab(const std::string& url);
// The game quit: the page says so and offers to start it again.
void showClosed();
// The game cannot run in this page: the page says why.
void showFailure(const std::string& text);
// The canvas's size in CSS pixels, and device pixels per CSS pixel.
void canvasSize(double& width, double& height);
double pixelRatio();
// A screen played by touch alone, as the page words its "tap to start".
bool isTouchScreen();
// `callback(self)` on the page's pagehide: closed, reloaded, left, or (on a phone) the only sign of it.
void onPageHide(void (*callback)(void*), void* self);

} // namespace host::web
