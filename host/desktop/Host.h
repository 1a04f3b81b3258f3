#pragma once
#include "host/desktop/Options.h"
#include "host/desktop/UrlOpener.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace host {

class DataDirLock;
class Window;

// The whole program: command line, set-up, the frame loop, the state dump, shutdown. Returns the exit
// code: 0 done, 1 failed at run time, 2 bad arguments or script.
int runGravefield(const std::vector<std::string>& args);

// The steps of a run that the fuzz harnesses share with it, in this order.
// The store file in the data folder of `options`, the folder made when missing. With a `lock`, false when
// another program holds the folder or its lock file cannot be used: two writers on one store would undo
// each other's saves.
bool setUpStore(const Options& options, DataDirLock* lock = nullptr);
// The resource root: the options' --assets, else the tree beside the program.
void setUpResources(const Options& options);
// Resources, seed, platform methods (links through `opener`), audio backend and the frame size: the
// window's as it opened (the display's when fullscreen), else the options'.
void setUpEngine(const Options& options, UrlOpener opener = UrlOpener(), const Window* window = nullptr);
// The game (or the gallery) launched, with the developer starts and autoplay the options ask for.
std::unique_ptr<engine::Application> launchApplication(const Options& options);

} // namespace host
