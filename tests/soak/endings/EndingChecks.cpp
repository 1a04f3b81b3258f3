/*
 * Compares the rows a run left in its store with two things: the rows from before the run, and
 * what the run's trace and dump say the game had. Findings are appended to the caller's problem
 * list and checking goes on, so one call can report several. Rows are compared as "type:value"
 * text, and turned into numbers only where order matters.
 */
#include "EndingChecks.h"

#include <cctype>
#include <string>

namespace soak {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// "int:12" -> 12; "bool:true" -> 1.
long long Number(const std::string& row) {
    // Without a colon, find gives npos and npos + 1 wraps to 0, so the whole text is taken. Text
    // that is neither a bool nor starts with a number makes stoll throw.
    const std::string value = row.substr(row.find(':') + 1);
    if (value == "true") return 1;
    if (value == "false") return 0;
    return std::stoll(value);
}

bool OnlyGrows(const std::string& key) {
    for (const char* prefix :
         {"Best", "Total", "StageUnlocked", "MusicUnlocked", "Tutorial", "GameServices."})
        if (StartsWith(key, prefix)) return true;
    return false;
}

// The store's row for a value of the dump's record: "bestScore" is "BestScore", "stageUnlocked"[1] is
// "StageUnlocked1".
std::string StoreKey(std::string field, int index = -1) {
    // The cast matters because toupper is undefined for negative char values.
    field[0] = char(std::toupper(static_cast<unsigned char>(field[0])));
    return index < 0 ? field : field + std::to_string(index);
}

// Must spell values just as the store's rows do, since CompareValue tests the strings for
// equality: true gives "bool:true", 12 gives "int:12".
std::string StoreValue(const json& value) {
    if (value.is_boolean()) return std::string("bool:") + (value.get<bool>() ? "true" : "false");
    return "int:" + std::to_string(value.get<long long>());
}

void CompareValue(const std::string& key, const json& value, const StoreRows& after, Problems& problems) {
    const auto row = after.find(key);
    const std::string want = StoreValue(value);
    if (row == after.end())
        problems.push_back("the store has no " + key + "; the game had " + want);
    else if (row->second != want)
        problems.push_back("the store has " + key + " " + row->second + "; the game had " + want);
}

void CheckDeathsEnded(const Outcome& run, const StoreRows& after, Problems& problems) {
    bool dead = false;
    for (const json& e : run.trace) {
        const std::string event = e.value("event", "");
        if (event == "player" && e.value("what", "") == "died") dead = true;
        if (event != "gameover") continue;
        // A game over settles the deaths before it, so only a death after the last one is reported
        // below.
        dead = false;
        const auto best = after.find("BestScore");
        const int score = e.value("score", 0);
        // A higher best is fine: a score of 120 passes with "int:150" but not with "int:100" or no
        // row.
        if (best == after.end() || Number(best->second) < score)
            problems.push_back("a game over with " + std::to_string(score) +
                               " points left the best score at " +
                               (best == after.end() ? "nothing" : best->second));
    }
    if (dead) problems.push_back("the player died and his game never ended: its score is not recorded");
}

} // namespace

void CheckNothingLost(const StoreRows& before, const StoreRows& after, Problems& problems) {
    for (const auto& [key, was] : before) {
        const auto now = after.find(key);
        if (now == after.end()) {
            problems.push_back("the store lost " + key + " (" + was + ")");
            continue;
        }
        // Compared as numbers because as text "9" would rank above "12". OnlyGrows goes first, so
        // rows of other keys never reach Number.
        if (OnlyGrows(key) && Number(now->second) < Number(was))
            problems.push_back("the store's " + key + " went from " + was + " to " + now->second);
    }
}

bool RecordWasRead(const Outcome& run) {
    const json* progress = run.dump.is_object() ? &run.dump["manager"]["progress"] : nullptr;
    // The size is tested first because a const json array must not be indexed past its end.
    return progress && progress->is_object() && progress->value("stageUnlocked", json::array()).size() > 0 &&
           (*progress)["stageUnlocked"][0] == true;
}

void CheckEarnedKept(const Outcome& run, const StoreRows& after, Problems& problems) {
    // Runs before the early return, as it needs only the trace and the store, not the dump's
    // record.
    CheckDeathsEnded(run, after, problems);
    if (!RecordWasRead(run)) return;
    for (const auto& [field, value] : run.dump["manager"]["progress"].items()) {
        if (field == "playMusicTrack") continue; // chosen for one run, never stored
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i)
                CompareValue(StoreKey(field, int(i)), value[i], after, problems);
        } else {
            CompareValue(StoreKey(field), value, after, problems);
        }
    }
}

} // namespace soak
