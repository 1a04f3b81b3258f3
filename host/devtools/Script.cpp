/*
 * Turns script text into a list of input events sorted by frame, which the run then takes frame by
 * frame. Each line is cut at its comment, split into words, matched against a table of verbs and
 * checked before anything joins the list. Press-and-release verbs become two events, one frame
 * apart. The first bad line stops the parse, with its number in the error. The list must be sorted
 * before events are handed out, since the cursor only moves forward.
 */
#include "host/devtools/Script.h"

#include "host/devtools/Printable.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

namespace host {

namespace {

// The words are views into `line`, so they last only as long as the text behind it. Runs of blanks
// give no empty words, and '\r' counts as a blank so that files with CRLF line ends parse too.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// A word of the line in a message, its odd bytes escaped.
std::string quoted(std::string_view word) {
    return "'" + printable(word) + "'";
}

// The whole word has to be the number: "12x" fails, and so do "+5", a value too large for T, and
// "-1" where T is unsigned.
template <class T> bool number(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// What a verb's words after it are: numbers, a pad button (a trigger counts as one), or an axis and
// its value.
enum class Arguments { Numbers, PadButton, PadAxis };

// `arguments` is the exact count of words after the verb; `kind` decides how the first of them is
// read.
struct VerbInfo {
    std::string_view name;
    ScriptVerb verb;
    int arguments;
    Arguments kind = Arguments::Numbers;
};

// "tap" and "pad" share the verbs of "down" and "paddown". What sets them apart is the name, by
// which parseLine adds the release.
constexpr VerbInfo kVerbs[] = {
    {"down", ScriptVerb::Down, 2},
    {"up", ScriptVerb::Up, 2},
    {"move", ScriptVerb::Move, 2},
    {"tap", ScriptVerb::Down, 2},
    {"rdown", ScriptVerb::RightDown, 2},
    {"rup", ScriptVerb::RightUp, 2},
    {"key", ScriptVerb::Key, 1},
    {"background", ScriptVerb::Background, 0},
    {"foreground", ScriptVerb::Foreground, 0},
    {"resize", ScriptVerb::Resize, 2},
    {"quit", ScriptVerb::Quit, 0},
    {"pad", ScriptVerb::PadDown, 1, Arguments::PadButton},
    {"paddown", ScriptVerb::PadDown, 1, Arguments::PadButton},
    {"padup", ScriptVerb::PadUp, 1, Arguments::PadButton},
    {"axis", ScriptVerb::PadAxis, 2, Arguments::PadAxis},
    {"padadd", ScriptVerb::PadAdded, 0},
    {"padremove", ScriptVerb::PadRemoved, 0},
};

constexpr int kAxisFull = 32767;

bool IsTrigger(int axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// SDL's own names: "a", "start", "dpup", ...; "lefttrigger" and "righttrigger" as the axis fully in or
// out, so `pad righttrigger` pulls it and lets go.
bool PadButton(std::string_view word, ScriptEvent& event) {
    if (word.find('\0') != std::string_view::npos) return false; // SDL would read only up to it
    const std::string name(word);
    // Triggers are tried first because SDL has them as axes and not as buttons. Other axis names
    // fall through to the button lookup, which turns them down.
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (IsTrigger(axis)) {
        event.x = axis;
        // Reads the verb before the next line replaces it: `paddown lefttrigger` gives 32767,
        // `padup lefttrigger` gives 0.
        event.y = event.verb == ScriptVerb::PadUp ? 0 : kAxisFull;
        event.verb = ScriptVerb::PadAxis;
        return true;
    }
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return false;
    event.x = button;
    return true;
}

// Sets only the axis; its value is the second argument, which parseLine reads into `y`.
bool PadAxis(std::string_view word, ScriptEvent& event) {
    if (word.find('\0') != std::string_view::npos) return false;
    const std::string name(word);
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) return false;
    event.x = axis;
    return true;
}

// Every read checked: a folder opens like a file and only its reads fail.
bool readWholeFile(const std::string& path, std::string& text, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    const bool failed = std::ferror(file);
    // Taken before fclose, which may change errno.
    if (failed) error = std::strerror(errno);
    std::fclose(file);
    return !failed;
}

} // namespace

// Adds no event for a blank or comment line, one for most verbs and two for a press with its
// release: "10 tap 400 300" gives Down at frame 10 and Up at frame 11, both at 400, 300. A line
// that fails adds none.
bool Script::parseLine(std::string_view line, int lineNumber, std::string& error) {
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) return true;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    ScriptEvent event;
    event.line = lineNumber;
    if (!number(w[0], event.frame)) return fail(quoted(w[0]) + " is not a frame number");
    if (w.size() < 2) return fail("a verb is missing after the frame");
    const VerbInfo* info = nullptr;
    for (const VerbInfo& v : kVerbs)
        if (v.name == w[1]) info = &v;
    if (!info) return fail("unknown verb " + quoted(w[1]));
    // This check is what makes w[2] and w[3] below safe to index.
    if (int(w.size()) - 2 != info->arguments)
        return fail("'" + std::string(info->name) + "' takes " + std::to_string(info->arguments) +
                    " argument(s)");
    event.verb = info->verb;
    if (info->kind == Arguments::PadButton && !PadButton(w[2], event))
        return fail(quoted(w[2]) + " is not a gamepad button");
    if (info->kind == Arguments::PadAxis && !PadAxis(w[2], event))
        return fail(quoted(w[2]) + " is not a gamepad axis");
    if (info->kind == Arguments::Numbers && info->arguments >= 1 && !number(w[2], event.x))
        return fail(quoted(w[2]) + " is not a number");
    // Serves number verbs and "axis" alike. Button verbs take one argument, so the `y` PadButton
    // set for a trigger is not overwritten.
    if (info->arguments >= 2 && !number(w[3], event.y)) return fail(quoted(w[3]) + " is not a number");
    if (event.verb == ScriptVerb::PadAxis && (event.y < -kAxisFull - 1 || event.y > kAxisFull))
        return fail("an axis goes from -32768 to 32767");
    if (event.verb == ScriptVerb::Key && (event.x < 0 || event.x > 0xFFFF))
        return fail("key code out of range");
    if (event.verb == ScriptVerb::Resize &&
        (event.x < 1 || event.y < 1 || event.x > 16384 || event.y > 16384))
        return fail("resize needs a size of at least 1x1");
    // The list gets a copy, so the same `event` can be changed into the release below.
    list.push_back(event);
    // A release due after the last frame a run can have never comes, rather than wrapping to frame 0.
    if (info->name == "tap" && event.frame < std::numeric_limits<unsigned long>::max()) {
        event.frame += 1;
        event.verb = ScriptVerb::Up;
        list.push_back(event);
    }
    if (info->name == "pad" && event.frame < std::numeric_limits<unsigned long>::max()) { // as a tap
        event.frame += 1;
        // PadButton may have turned the press into an axis event: "20 pad righttrigger" gives
        // 32767 at frame 20 and 0 at frame 21, where "20 pad a" ends in a PadUp.
        if (event.verb == ScriptVerb::PadAxis)
            event.y = 0;
        else
            event.verb = ScriptVerb::PadUp;
        list.push_back(event);
    }
    return true;
}

// Starts afresh on each call, rewinding the cursor too. After a failure the list still holds the
// events of the lines before the bad one, unsorted.
bool Script::parse(std::string_view text, std::string& error) {
    list.clear();
    cursor = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        // With no newline left, `end` is npos and substr takes the rest, so a last line without a
        // line end is still read.
        const size_t end = text.find('\n');
        ++lineNumber;
        if (!parseLine(text.substr(0, end), lineNumber, error)) return false;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    // Stable, so that events of one frame keep the order of their lines. After "5 tap 10 10" and
    // then "6 down 20 20", the tap's release comes before the new press in frame 6.
    std::stable_sort(list.begin(), list.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

bool Script::load(const std::string& path, std::string& error) {
    std::string text;
    if (!readWholeFile(path, text, error)) {
        error = "cannot read the script " + path + ": " + error;
        return false;
    }
    if (!parse(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace host
