#pragma once
// The game in a browser tab: the canvas and its renderer, the engine set up as the desktop sets it up (store
// in the page's save folder, resources from the preloaded tree, the web's audio and app methods), and one
// frame per animation frame of the page. The page's own events (hidden, shown, closing, fullscreen, a phone
// turned upright, another tab taking the save) arrive here too.
#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"
#include "engine/render/SdlRenderer.h"
#include "host/common/replay/ReplayHub.h"
#include "host/web/WebInput.h"

#include <SDL.h>

#include <memory>

namespace host::web {

class WebAudio;

class WebHost {
public:
    // Null (with a message on stderr) when the page has no WebGL or SDL cannot start.
    static WebHost* start();
    static WebHost* running() { return current; }

    void frame();
    // Another tab takes the save (tabs.js): the game saves as closing the tab does, and stops here.
    void handOver();
    // A phone turned upright (shell.html): the game waits as in the background until it is turned back.
    void setUpright(bool upright);
    // The later package is in the files (LaterPackage).
    void laterArrived();
    // A game music track is in the files (webapp.js).
    void trackArrived();
    unsigned long getFrames() const { return frames; }
    const engine::Size& getFrame() const { return frameSize; }
    const WebAudio* getAudio() const { return audio; }
    unsigned long getSyncsRequested() const { return syncsRequested; }
    const WebInput& getInput() const { return input; }

private:
    WebHost() = default;
    bool open();
    void registerPageEvents();
    // Hidden or upright: the background; else the foreground, with no jump for the time away.
    void showOrHide();
    void windowResized();
    // After anything that may have flushed the store.
    void syncIfCommitted();
    // Once: the page starts fetching the later package when the menu first shows.
    void watchForMenu();
    // The tab is closing or reloading: the game's quit path, as closing the desktop's window.
    void leave();
    void quit();

    static WebHost* current;
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::Application> app;
    WebAudio* audio = nullptr; // owned by the engine's audio slot
    WebInput input;
    std::unique_ptr<replay::ReplayHub> replays; // the player's games kept with the save
    engine::Size frameSize;
    double lastTime = 0;
    bool pageHidden = false, upright = false;
    unsigned long frames = 0, syncsRequested = 0;
    bool menuSeen = false;
};

} // namespace host::web
