#pragma once
// Where a watched game's input comes from instead of the person: once a frame, before the frame runs, the
// source delivers that frame's input into the router (in the game's terms, past the person's filter) and
// may say the frame's step. A recording is one source; the autoplayer can be another.
#include <optional>

namespace host {

class InputRouter;

class InputSource {
public:
    virtual ~InputSource() = default;
    // Before the frame's step. False when the source cannot go on (its game would not start).
    virtual bool deliver(InputRouter& router) = 0;
    // The step this frame must take; empty for the host's own.
    virtual std::optional<float> step() const { return {}; }
    // After the frame's step.
    virtual void stepped() {}
    virtual bool done() const = 0;
};

} // namespace host
