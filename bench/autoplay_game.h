#pragma once
// The program's headless set-up, in this process: the game as `gravefield --headless --autoplay
// --start-stage S --start-wave W --seed N` launches it, the null audio backend and the autoplay driver's
// taps through the input router. Its owner steps the director; this delivers each frame's input first.
#include "host/common/Gamepads.h"
#include "host/common/InputRouter.h"
#include "host/desktop/FrameInput.h"
#include "host/devtools/Script.h"
#include "tests/support/TempFolder.h"

#include <memory>

namespace engine {
class Application;
}

namespace benchsupport {

class AutoplayGame {
public:
    AutoplayGame(int stage, int wave, long seed);
    ~AutoplayGame();
    AutoplayGame(const AutoplayGame&) = delete;
    AutoplayGame& operator=(const AutoplayGame&) = delete;

    // The input of frame `frame`, as the headless runner delivers it before the director's step.
    void deliverInput(unsigned long frame);
    // The running scene's id, SCENE_LOADING before the game's manager exists.
    static int sceneId();

private:
    testsupport::TempFolder dataDir{"gf-bench"};
    std::unique_ptr<engine::Application> app;
    host::Script script;
    host::InputRouter router;
    host::Gamepads pads{router, false};
    std::unique_ptr<host::FrameInput> input;
};

} // namespace benchsupport
