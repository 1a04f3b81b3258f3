#pragma once
// A recorded game watched in the running program: it plays in the game scene under a small caption
// ("REPLAY", or "DEMO" for the attract mode) with the store in a sandbox, and leaving puts back what was
// there: the real store, the manager's record read from it, the random state, and the menu scene as it
// was left (the manager keeps its scenes, so the menu's panel and focus wait there untouched) with its music.
#include "host/common/replay/ReplaySource.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace host::replay {

class Watching {
public:
    Watching(Recording recording, std::string id, bool demo);
    ~Watching(); // leaves, if it has not
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

    // Starts the game; false (and everything put back) when it cannot.
    bool start(InputRouter& router);
    ReplaySource& getSource() { return source; }
    const std::string& getId() const { return id; }
    bool isDemo() const { return demo; }
    // The last recorded frame leaves the game for the menus, which would show their first panel: a watch
    // stops before it.
    bool atEnd() const;
    void leave();
    // The run ends with it (--replay): nothing to put back.
    void drop();

private:
    void showCaption();

    ReplaySource source;
    std::string id;
    bool demo;
    bool active = false;
    RandomState randomBefore{};
    bool focusShown = false;         // the menus' keyboard mark, which the watched game's keys and mouse move
    engine::Node* caption = nullptr; // retained
};

} // namespace host::replay
