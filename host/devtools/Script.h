#pragma once
// Scripted input for replayable runs: one "FRAME VERB ARGS" per line.
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class ScriptVerb {
    Down,
    Up,
    Move,
    RightDown,
    RightUp,
    Key,
    Background,
    Foreground,
    Resize,
    Quit,
    // Gamepad events, delivered as the SDL events a pad would send.
    PadDown,
    PadUp,
    PadAxis,
    PadAdded,
    PadRemoved,
};

struct ScriptEvent {
    unsigned long frame = 0;
    ScriptVerb verb = ScriptVerb::Quit;
    // Window pixels for pointer verbs; width and height for resize; x is the key code; for pads x is the SDL
    // button or axis and y the axis value.
    int x = 0, y = 0;
    int line = 0;
};

class Script {
public:
    // False with `error` naming the line ("line 3: ...") when a line is malformed.
    bool parse(std::string_view text, std::string& error);
    bool load(const std::string& path, std::string& error);

    // Events by frame, in line order within a frame (a tap's release counts as its line's).
    const std::vector<ScriptEvent>& events() const { return list; }

    // Hands over the events of `frame` in order; frames are asked for in increasing order.
    template <class Fn> void forFrame(unsigned long frame, Fn&& fn) {
        while (cursor < list.size() && list[cursor].frame < frame)
            ++cursor;
        while (cursor < list.size() && list[cursor].frame == frame)
            fn(list[cursor++]);
    }

private:
    bool parseLine(std::string_view line, int number, std::string& error);

    std::vector<ScriptEvent> list;
    size_t cursor = 0;
};

} // namespace host
