// Gamepad events as SDL queues them, through the translation the window loop uses: buttons by the game's
// numbers, sticks with their dead zone and y up, triggers as buttons with a margin, a pad that goes lets
// go of everything, and presses wait for the foreground. The events are pushed into SDL's own queue and
// polled back, as a pad's would be. A script's pad plugs in and out the same in a window as headless.
#include "Common/GamepadInput.h"
#include "engine/platform/Application.h"
#include "host/common/Gamepads.h"
#include "host/common/InputRouter.h"
#include "host/desktop/FrameInput.h"
#include "host/devtools/Script.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The application side: what arrived, one line each.
class PadLog : public engine::Application, public engine::DesktopInputListener {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    // The log is its own listener, so what is sent to the application ends up in the lines.
    engine::DesktopInputListener* getDesktopInputListener() override { return this; }
    void onKeyDown(unsigned short) override {}
    void onKeyUp(unsigned short) override {}
    void onMouseMoved(int, int) override {}
    void onMouseRightDown(int, int) override {}
    void onMouseRightUp(int, int) override {}
    void onFullscreenStateChanged(bool) override {}
    void onGamepadConnected(bool c) override { lines.push_back(c ? "connected" : "disconnected"); }
    void onGamepadButtonDown(int b) override { lines.push_back("down " + std::to_string(b)); }
    void onGamepadButtonUp(int b) override { lines.push_back("up " + std::to_string(b)); }
    // Kept twice: the values for the stick tests, and a line without them so that tests of the
    // order can compare plain text.
    void onGamepadStick(int s, float x, float y) override {
        sticks.push_back({s, x, y});
        lines.push_back("stick " + std::to_string(s));
    }
    struct Stick {
        int id;
        float x, y;
    };
    std::vector<std::string> lines;
    std::vector<Stick> sticks;
};

class GamepadEvents : public ::testing::Test {
protected:
    // The event queue alone is enough: these tests need neither a window nor a real device.
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    // SDL answers 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // failure, so anything but 1 fails. The event is copied into the queue, so a local one will
    // do.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // The pad's id stays zero, as in the other helpers, so all events seem to come from one pad.
    void Button(int button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = Uint8(button);
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    // The value must fit 16 signed bits, -32768 to 32767. SDL counts down as positive on a stick's
    // y axis.
    void Axis(int axis, int value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = Uint8(axis);
        e.caxis.value = Sint16(value);
        Push(e);
    }
    void Plug(bool in) {
        SDL_Event e{};
        e.type = in ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
        Push(e);
    }
    // What the window loop does each frame.
    void Poll() {
        // Empties the queue, so everything pushed since the last call is handled in one go and in
        // order.
        SDL_Event e;
        while (SDL_PollEvent(&e))
            pads.handle(e);
    }
    std::string Down(int id) { return "down " + std::to_string(id); }
    std::string Up(int id) { return "up " + std::to_string(id); }

    // Declared in the order of use: the pads are built on the router. All three exist before SetUp
    // starts SDL and outlive the SDL_Quit in TearDown.
    PadLog app;
    host::InputRouter router;
    host::Gamepads pads{router, false};
};

TEST_F(GamepadEvents, ButtonsArriveByTheGamesNumbers) {
    const struct {
        int sdl;
        EGamepadInputIdentifier ours;
    } buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, GAMEPAD_BUTTON_A},
        {SDL_CONTROLLER_BUTTON_B, GAMEPAD_BUTTON_B},
        {SDL_CONTROLLER_BUTTON_X, GAMEPAD_BUTTON_X},
        {SDL_CONTROLLER_BUTTON_Y, GAMEPAD_BUTTON_Y},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GAMEPAD_BUTTON_LEFT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GAMEPAD_BUTTON_RIGHT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_START, GAMEPAD_BUTTON_START},
        {SDL_CONTROLLER_BUTTON_BACK, GAMEPAD_BUTTON_BACK},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, GAMEPAD_DPAD_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GAMEPAD_DPAD_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GAMEPAD_DPAD_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GAMEPAD_DPAD_RIGHT},
    };
    for (const auto& b : buttons) {
        app.lines.clear();
        // Press and release both wait in the queue for one Poll: a tap shorter than a frame must
        // still arrive as two events.
        Button(b.sdl, true);
        Button(b.sdl, false);
        Poll();
        EXPECT_EQ(app.lines, (std::vector<std::string>{Down(b.ours), Up(b.ours)})) << b.sdl;
    }
    app.lines.clear();
    // The guide button and the stick's click have no number in the game, so they must leave no
    // line.
    Button(SDL_CONTROLLER_BUTTON_GUIDE, true);
    Button(SDL_CONTROLLER_BUTTON_LEFTSTICK, true);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Button(SDL_CONTROLLER_BUTTON_A, true); // a second pad holding it too
    Poll();
    EXPECT_EQ(app.lines, (std::vector<std::string>{Down(GAMEPAD_BUTTON_A)})) << "ours only, once";
}

TEST_F(GamepadEvents, SticksHaveARoundDeadZoneAndYUp) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 5000);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -5000); // 7071 from the rest: inside
    Poll();
    EXPECT_TRUE(app.sticks.empty()) << "resting is no news";
    // Only x changes; y is still -5000 from before, because each axis is remembered by itself. The
    // direction gives y about 5000 / 33146 = 0.15 upwards.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Poll();
    ASSERT_EQ(app.sticks.size(), 1u);
    EXPECT_EQ(app.sticks[0].id, GAMEPAD_STICK_LEFT);
    EXPECT_GT(app.sticks[0].x, 0.95f);
    EXPECT_GT(app.sticks[0].y, 0.1f) << "up is positive";
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    // Half way between the dead zone's edge at 8000 and full: 12383 of 24767 gives 0.5, where a
    // plain division by 32767 would give 0.62.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 8000 + (32767 - 8000) / 2);
    Poll();
    EXPECT_NEAR(app.sticks.back().x, 0.5f, 0.01f) << "the lean starts from the dead zone's edge";
    EXPECT_EQ(app.sticks.back().y, 0);
    // Fully down in SDL's terms, which is -1 with y up.
    Axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    Poll();
    EXPECT_EQ(app.sticks.back().id, GAMEPAD_STICK_RIGHT);
    EXPECT_FLOAT_EQ(app.sticks.back().y, -1);
    // The negative side reaches one step further than the positive one, so dividing by 32767
    // without a limit would give slightly less than -1 and fail this check.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Poll();
    EXPECT_FLOAT_EQ(app.sticks.back().x, -1) << "never past full";
}

TEST_F(GamepadEvents, TriggersPressPastHalfWayAndLetGoUnderAQuarter) {
    const int right = GAMEPAD_TRIGGER_RIGHT;
    // Half is about 16384 and a quarter about 8192. 17000 presses; the later 10000 is below half
    // but still holds; 8000 lets go; 12000 is not enough to press again; 20000 presses and 0 lets
    // go. With a single threshold a trigger resting near it would chatter.
    for (int value : {10000, 17000, 20000, 10000, 8000, 12000, 20000, 0})
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, value);
    Poll();
    EXPECT_EQ(app.lines, (std::vector<std::string>{Down(right), Up(right), Down(right), Up(right)}));
    app.lines.clear();
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    Poll();
    EXPECT_EQ(app.lines, (std::vector<std::string>{Down(GAMEPAD_TRIGGER_LEFT)}));
}

TEST_F(GamepadEvents, APadThatGoesLetsGoOfEverything) {
    Plug(true);
    Button(SDL_CONTROLLER_BUTTON_X, true);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    Poll();
    // Forgets the lines of plugging in and pressing, so that only what the removal itself causes
    // is compared.
    app.lines.clear();
    Plug(false);
    Poll();
    // Nothing was released by hand, so each line here comes from the removal. The order is part of
    // the check: the stick, the trigger and the button are let go before the pad is reported gone.
    EXPECT_EQ(app.lines,
              (std::vector<std::string>{"stick " + std::to_string(GAMEPAD_STICK_LEFT),
                                        Up(GAMEPAD_TRIGGER_RIGHT), Up(GAMEPAD_BUTTON_X), "disconnected"}));
    // The stick's line alone would not show that it went back to the middle.
    EXPECT_EQ(app.sticks.back().x, 0);
}

TEST_F(GamepadEvents, PressesWaitForTheForegroundReleasesDoNot) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Poll();
    // A was pressed before this and is still held. Its release has to get through, or the game
    // would go on seeing it down after coming back.
    router.enterBackground();
    app.lines.clear();
    Button(SDL_CONTROLLER_BUTTON_A, false);
    // This press is dropped for good here: no line for B may appear. The stick's motion is not a
    // press and still arrives.
    Button(SDL_CONTROLLER_BUTTON_B, true);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Poll();
    EXPECT_EQ(app.lines, (std::vector<std::string>{Up(GAMEPAD_BUTTON_A),
                                                   "stick " + std::to_string(GAMEPAD_STICK_LEFT)}));
}

// The window's pads open the machine's devices; a script's pad is none of them, so it plugs in and out as
// it does headless, and going lets go of what it held.
TEST(ScriptedPad, PlugsInAndOutInAWindowAsHeadless) {
    // The flag is the one the fixture sets to false; with true the pads are those of a window.
    for (const bool window : {false, true}) {
        PadLog app;
        host::InputRouter router;
        host::Gamepads pads(router, window);
        host::Script script;
        std::string error;
        // The script never lets go of x, so the "up" expected below can only come from the
        // removal, ahead of "disconnected".
        ASSERT_TRUE(script.parse("1 padadd\n2 paddown x\n3 padremove\n", error)) << error;
        host::FrameInput input(script, router, pads, false, [](int, int) {});
        // The lines alone would not show a complaint about the scripted pad, so whatever is
        // printed to stderr also fails the test.
        testing::internal::CaptureStderr();
        // Frames 0 to 4 cover the three scripted ones with an idle frame on either side.
        for (unsigned long frame = 0; frame < 5; ++frame)
            input.deliver(frame);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << (window ? "window" : "headless");
        const std::string x = std::to_string(GAMEPAD_BUTTON_X);
        EXPECT_EQ(app.lines, (std::vector<std::string>{"connected", "down " + x, "up " + x, "disconnected"}))
            << (window ? "window" : "headless");
    }
}

} // namespace
