#pragma once
// The replays of one program run, where the host's input passes (InputRouter's tap): it records every game
// a person plays into the library, plays a recording back in place of the person (watched from the high
// scores, the attract mode after kAttractSeconds idle on the menus, or --replay), and answers the game's
// platform methods replayBestGames and replayWatch. One at a time; both hosts run one.
#include "host/common/InputTap.h"
#include "host/common/replay/Demo.h"
#include "host/common/replay/Recorder.h"
#include "host/common/replay/ReplayLibrary.h"
#include "host/common/replay/Watching.h"

#include <functional>
#include <memory>

namespace host {
class InputRouter;
}

namespace host::replay {

class ReplayHub : public InputTap {
public:
    static constexpr float kAttractSeconds = 30;

    struct Config {
        std::string folder;         // the library; empty for none
        bool record = true;         // a person's games
        bool attract = true;        // the attract mode on the menus
        std::function<void()> kept; // after a recording was written (the web syncs its folder)
    };

    ReplayHub(InputRouter& router, Config config);
    ~ReplayHub() override;
    ReplayHub(const ReplayHub&) = delete;
    ReplayHub& operator=(const ReplayHub&) = delete;
    static ReplayHub* current();

    // The frame: input (after the person's), its step (the host's own unless a recording says), then after
    // it.
    void deliver();
    float step(float own);
    void stepped(float dt);
    // Before the app's quit path saves: a watch gives the real store back and the game so far is kept.
    void beforeQuit() override;

    // Plays `recording` (a file given on the command line) as soon as the menus run, then ends the run.
    void playOnce(Recording recording, std::string id);
    bool watch(const std::string& id, bool demo);
    // The attract mode's demo when nothing is recorded yet: an autoplayed game (Demo.h).
    bool watchAutoplayedDemo();
    void leaveWatch();
    // The game frame a played recording is at (the trace counts from its start), and its source.
    const ReplaySource* played() const;
    bool playedOnceFinished() const { return onceFinished; }
    bool isWatching() const { return watching != nullptr; }
    bool isDemo() const { return watching && watching->isDemo(); }
    bool isRecording() const { return recorder.isRecording(); }
    const std::string& watchedId() const;
    ReplayLibrary* getLibrary() { return library.get(); }
    // replayBestGames's answer.
    std::string bestGamesJson() const;

    bool admit(const InputEvent& event) override;
    void delivered(const InputEvent& event) override;

private:
    void gameStarting(const GameStart& start);
    void keepRecording();
    void followAttract(float dt);

    InputRouter& router;
    Config config;
    std::unique_ptr<ReplayLibrary> library;
    Recorder recorder;
    std::unique_ptr<Watching> watching;
    std::unique_ptr<DemoPlayer> demoPlayer; // while the watched game is the autoplayed demo
    bool once = false, onceFinished = false;
    float idle = 0;
    bool inStep = false; // between step() and stepped()
};

} // namespace host::replay
