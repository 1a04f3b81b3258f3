// What the router hands the application and the touch dispatcher, in the foreground and the background.
#include "HostTest.h"

#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "host/common/InputRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Heard = std::vector<std::string>;

// Writes to the same list as RecordingTouches, so the order between what the application and the
// touch delegate hear is kept. Positions are not recorded; keys are, by number.
class RecordingApp : public engine::Application, public engine::DesktopInputListener {
public:
    explicit RecordingApp(Heard& heard) : heard(heard) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { heard.push_back("background"); }
    void applicationWillEnterForeground() override { heard.push_back("foreground"); }
    engine::DesktopInputListener* getDesktopInputListener() override { return this; }
    void onKeyDown(unsigned short key) override { heard.push_back("keyDown " + std::to_string(key)); }
    void onKeyUp(unsigned short key) override { heard.push_back("keyUp " + std::to_string(key)); }
    void onMouseMoved(int, int) override { heard.push_back("mouseMoved"); }
    void onMouseRightDown(int, int) override { heard.push_back("rightDown"); }
    void onMouseRightUp(int, int) override { heard.push_back("rightUp"); }
    void onFullscreenStateChanged(bool) override { heard.push_back("fullscreen"); }

private:
    Heard& heard;
};

class RecordingTouches : public engine::TouchDelegate {
public:
    explicit RecordingTouches(Heard& heard) : heard(heard) {}
    // Returning true claims the touch; the steps below count on hearing its moves, its end or its
    // cancellation afterwards.
    bool touchBegan(engine::Touch*) override {
        heard.push_back("began");
        return true;
    }
    void touchMoved(engine::Touch*) override { heard.push_back("moved"); }
    void touchEnded(engine::Touch*) override { heard.push_back("ended"); }
    void touchCancelled(engine::Touch*) override { heard.push_back("cancelled"); }

private:
    Heard& heard;
};

class InputRouterTest : public hosttest::HostTest {
protected:
    void SetUp() override {
        router.setWindowSize(engine::Size(1280, 720), 1280, 720);
        // Touches reach the delegate through the director's dispatcher, so the steps exercise
        // router and dispatcher together.
        engine::Director::instance().getTouchDispatcher().addTargetedDelegate(&touches, 0, true);
    }
    // What one call made the application and the touch delegate hear.
    Heard after(void (*call)(host::InputRouter&)) {
        heard.clear();
        call(router);
        return heard;
    }

    // Declared before the two recorders that hold references to it, so it outlives them.
    Heard heard;
    RecordingApp app{heard};
    RecordingTouches touches{heard};
    host::InputRouter router;
};

// In the background the game waits, stopped, in its pause menu: a press there would act on it unseen (a
// QUIT tapped away from the window once took the game to the menus). Releases still pass.
TEST_F(InputRouterTest, TheBackgroundHearsNoPressesAndNoMotion) {
    using R = host::InputRouter&;
    // One continuous story, not separate cases: a step relies on the state left by those before
    // it. Going away with the button held cancels the touch before the application hears of the
    // background, and so the later release finds no touch to end. Going away twice is heard once.
    const struct {
        const char* what;
        void (*call)(R);
        // Order counts: a drag reaches the touch delegate first and the application's mouse motion
        // second. An empty list means that neither may hear anything.
        Heard expected;
    } steps[] = {
        {"press", [](R r) { r.leftDown(10, 10); }, {"began"}},
        {"drag", [](R r) { r.pointerMoved(20, 20); }, {"moved", "mouseMoved"}},
        {"away with the button held", [](R r) { r.enterBackground(); }, {"cancelled", "background"}},
        {"away again", [](R r) { r.enterBackground(); }, {}},
        {"release of the cancelled touch", [](R r) { r.leftUp(20, 20); }, {}},
        {"press away", [](R r) { r.leftDown(30, 30); }, {}},
        {"release away", [](R r) { r.leftUp(30, 30); }, {}},
        {"motion away", [](R r) { r.pointerMoved(40, 40); }, {}},
        {"right press away", [](R r) { r.rightDown(40, 40); }, {}},
        {"right release away", [](R r) { r.rightUp(40, 40); }, {"rightUp"}},
        {"key press away", [](R r) { r.keyDown(41); }, {}},
        {"key release away", [](R r) { r.keyUp(41); }, {"keyUp 41"}},
        {"back", [](R r) { r.enterForeground(); }, {"foreground"}},
        {"press back", [](R r) { r.leftDown(50, 50); }, {"began"}},
        {"release back", [](R r) { r.leftUp(50, 50); }, {"ended"}},
        {"motion back", [](R r) { r.pointerMoved(60, 60); }, {"mouseMoved"}},
        {"right press back", [](R r) { r.rightDown(60, 60); }, {"rightDown"}},
        {"key press back", [](R r) { r.keyDown(41); }, {"keyDown 41"}},
    };
    // A failed step does not stop the loop, and since the router is shared it can upset the steps
    // after it, so the first failure is the one to look at.
    for (const auto& s : steps)
        EXPECT_EQ(after(s.call), s.expected) << s.what;
}

} // namespace
