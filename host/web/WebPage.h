#pragma once
// What the host asks of the page around the canvas (shell.html, pre.js): the store's sync, links in a new
// tab, the notices that the game was closed or cannot run, the canvas's size.
#include <string>

namespace host::web {

// Starts a sync of the save folder to IndexedDB (one at a time; a request during one runs after it).
void syncStore();
void openInNewTab(const std::string& url);
// The game quit: the page says so and offers to start it again.
void showClosed();
// The game cannot run in this page: the page says why.
void showFailure(const std::string& text);
// The canvas's size in CSS pixels, and device pixels per CSS pixel.
void canvasSize(double& width, double& height);
double pixelRatio();

} // namespace host::web
