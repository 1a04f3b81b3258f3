/*
 * Judges a finished run by its exit, log, trace and dump, appending to the caller's list rather
 * than stopping at the first problem. The score and spawn checks replay the trace from the top, so
 * its events must be in the order they were written. For spawns, a WaveSpan keeps the books of one
 * wave: limits on a single zombie are judged as it enters, totals when the wave closes. The checks
 * share nothing but the list, so a caller may run them in any order.
 */
#include "RunChecks.h"

#include "tests/support/FormatCheck.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

namespace soak {

namespace {

constexpr int kMaxSpeedLevel = 10;

// An event that has no frame shows as frame -1.
std::string At(const json& event) {
    return "frame " + std::to_string(event.value("frame", -1)) + ": ";
}

// A missing or non-numeric field counts as 0, so a budget the schedule leaves out allows nothing.
int Int(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<int>() : 0;
}

// Both ends are allowed speeds.
struct SpeedRange {
    int lo, hi;
};

// The speed level a zombie of this channel and kind may have, by the walking channel's draws: a speed-up
// for plain walkers, then the kind's change, then the entry's.
SpeedRange SpeedOf(const json& schedule, const std::string& channel, const std::string& type) {
    // Clamping follows each step, not just the last, and that changes results: a walking maximum
    // of 9 with a bonus of 3 stops at 10, and a tough zombie then gets 5, where one late clamp
    // would give 7.
    auto cap = [](int v) { return std::clamp(v, 0, kMaxSpeedLevel); };
    int lo = Int(schedule, "walkingSpeedMin"), hi = Int(schedule, "walkingSpeedMax");
    // Only the top moves, so a walker that drew no bonus still fits.
    if (channel == "walking") hi = cap(hi + Int(schedule, "speedUpBonusMax"));
    // The ends move by different amounts, which widens the range: 2..4 becomes 5..9. A channel's
    // own change further down is added to this one.
    if (type == "fast") lo = cap(lo + 3), hi = cap(hi + 5);
    if (type == "tough") lo = cap(lo - 5), hi = cap(hi - 5);
    if (channel == "falling") lo = cap(lo - 1), hi = cap(hi - 1);
    if (channel == "bombie") lo = cap(lo + 3), hi = cap(hi + 5);
    if (channel == "rising") { // one in four comes up facing the player at a speed of its kind
        const SpeedRange facing = type == "fast"    ? SpeedRange{5, 6}
                                  : type == "tough" ? SpeedRange{1, 2}
                                                    : SpeedRange{3, 4};
        // The facing of the zombie is not looked at, so the range is stretched to cover both
        // cases: a fast one at 6..9 may have 5..9.
        lo = std::min(lo, facing.lo), hi = std::max(hi, facing.hi);
    }
    return {lo, hi};
}

// One wave from its "wave" event to the next wave or the game's end.
class WaveSpan {
public:
    WaveSpan(const json& event, Problems& problems)
        : event(event), schedule(event.value("schedule", json::object())), number(Int(event, "wave")),
          problems(problems) {}

    int Number() const { return number; }
    int Spawns() const { return spawns; }

    void Spawn(const json& e) {
        ++spawns;
        const std::string channel = e.value("channel", ""), type = e.value("type", "");
        // One entry can raise several counters: a fast walking zombie with a boost adds to
        // "walking", "fast" and "boost".
        ++count[channel];
        if (channel != "throwing") ++count[type]; // the walking channel's budgets cover every entry
        if (e.value("boost", false)) ++count["boost"];
        if (e.value("variant", false)) ++count["variant"];
        if (Int(e, "live") > Int(schedule, "maxLive"))
            Report(e, "live " + std::to_string(Int(e, "live")) + " past the cap " +
                          std::to_string(Int(schedule, "maxLive")));
        // Thrown entries have been counted and held to the live cap by now; the speed, sprint and
        // layer checks are for the other channels.
        if (channel == "throwing") return;
        const SpeedRange speed = SpeedOf(schedule, channel, type);
        const int level = Int(e, "speedLevel");
        if (level < speed.lo || level > speed.hi)
            Report(e, channel + " " + type + " zombie at speed " + std::to_string(level) + ", outside " +
                          std::to_string(speed.lo) + ".." + std::to_string(speed.hi));
        if (e.value("boost", false) && channel != "walking") Report(e, "a " + channel + " zombie sprints");
        const int layer = Int(e, "layer");
        if (layer < 0 || layer > 10) Report(e, "depth layer " + std::to_string(layer));
    }
    void Item(const json& e) {
        if (e.value("action", "") != "spawned") return;
        const std::string kind = e.value("kind", "");
        // Any kind other than life, bullet and grenade is charged to the bonus items.
        ++count[kind == "life" || kind == "bullet" ? "lifeOrAmmoItems"
                : kind == "grenade"                ? "grenadeItems"
                                                   : "bonusItems"];
    }
    void Timer(const json& e) {
        if (e.value("outcome", "") == "skipped") ++count["skipped"];
    }

    void End(bool cleared) {
        // A falling zombie takes a walker's place as well as one from its own budget: 18 walking
        // and 2 falling fill a schedule of 20.
        const int walkers = count["walking"] + count["falling"];
        Within(walkers, "walking", "walkers");
        // An uncleared wave may stop short of its walkers, so the exact count is asked only of a
        // cleared one.
        if (cleared && walkers != Int(schedule, "walking"))
            Report(event, "cleared with " + std::to_string(walkers) + " walkers of " +
                              std::to_string(Int(schedule, "walking")));
        for (const char* channel : {"throwing", "bombie", "rising"})
            Within(count[channel], channel, channel);
        // Each pair is the counter's name, then the schedule's key for its limit.
        const std::pair<const char*, const char*> budgets[] = {{"falling", "fallingBudget"},
                                                               {"fast", "fastBudget"},
                                                               {"tough", "toughBudget"},
                                                               {"boost", "sprintBudget"},
                                                               {"variant", "variantBudget"},
                                                               {"skipped", "skipBudget"},
                                                               {"lifeOrAmmoItems", "lifeOrAmmoItems"},
                                                               {"bonusItems", "bonusItems"},
                                                               {"grenadeItems", "grenadeItems"}};
        for (const auto& [what, budget] : budgets)
            Within(count[what], budget, what);
    }

private:
    void Within(int n, const char* key, const std::string& what) {
        if (n > Int(schedule, key))
            Report(event, std::to_string(n) + " " + what + ", more than the schedule's " + key + " " +
                              std::to_string(Int(schedule, key)));
    }
    // Totals judged at the close are reported with the frame of the wave event, since no single
    // spawn is to blame.
    void Report(const json& at, const std::string& what) {
        problems.push_back(At(at) + "wave " + std::to_string(number) + ": " + what);
    }

    // Refers to the event in the caller's trace, which must outlive the span; the schedule is a
    // copy because value() returns a temporary.
    const json& event;
    const json schedule;
    int number;
    Problems& problems;
    std::map<std::string, int> count;
    int spawns = 0;
};

} // namespace

void CheckCleanEnd(const Outcome& run, Problems& problems) {
    // A run ended by a signal fails here too, as its exit code stays -1.
    if (run.exitCode != 0)
        problems.push_back("exit " + std::to_string(run.exitCode) +
                           (run.signal ? " (signal " + std::to_string(run.signal) + ")" : std::string()));
    for (const char* report : {"Sanitizer", "runtime error"}) {
        const size_t at = run.log.find(report);
        if (at == std::string::npos) continue;
        // Backs up to the start of the line holding the match, so the excerpt of up to 300
        // characters begins with whatever precedes the word.
        const size_t from = run.log.rfind('\n', at);
        problems.push_back("a sanitizer report: " +
                           run.log.substr(from == std::string::npos ? 0 : from + 1, 300));
        // One excerpt is enough; a log with both words would otherwise be reported twice.
        break;
    }
}

void CheckFormats(const GameRun& run, Problems& problems) {
    // The validator's text holds one problem a line, and empty text adds none.
    std::istringstream report(testsupport::FormatProblems({{run.Trace()}, {run.Dump()}}));
    for (std::string line; std::getline(report, line);)
        problems.push_back(line);
}

void CheckScore(const std::vector<json>& trace, const json& dump, Problems& problems) {
    long sum = 0;
    for (const json& e : trace) {
        const std::string event = e.value("event", "");
        // The points go in before the comparison, so a score event must already include its own:
        // 50 points on a sum of 100 must say 150. A reset gets no special treatment, so going from
        // 150 to 0 takes -150 points. A kill's own points are never added.
        if (event == "score") sum += Int(e, "points");
        if (event != "score" && event != "kill" && event != "gameover") continue;
        if (Int(e, "score") != sum)
            problems.push_back(At(e) + event + " says the score is " + std::to_string(Int(e, "score")) +
                               ", the points so far add up to " + std::to_string(sum));
        if (event == "kill" && Int(e, "points") < 0) problems.push_back(At(e) + "a kill took points");
    }
    if (!dump.is_object()) return;
    const json play = dump.value("play", json::object());
    // Int would read a missing score as 0 and report a false mismatch, hence the test for the key.
    if (play.contains("score") && Int(play, "score") != sum)
        problems.push_back("the dump's score " + std::to_string(Int(play, "score")) +
                           ", the trace's points add up to " + std::to_string(sum));
}

WaveTally CheckSpawns(const std::vector<json>& trace, Problems& problems) {
    WaveTally tally;
    // Held by pointer because a WaveSpan has const and reference members and cannot be assigned;
    // each wave builds a new one.
    std::unique_ptr<WaveSpan> span; // the wave under way
    bool reset = false;             // a new game since the wave began
    // Does nothing with no wave open, so a game over followed by the end of the trace closes the
    // wave once. A reset during the wave keeps it from counting as cleared.
    auto close = [&](bool cleared) {
        if (!span) return;
        span->End(cleared && !reset);
        tally.spawns += span->Spawns();
        tally.cleared += cleared && !reset;
        span.reset();
    };
    for (const json& e : trace) {
        const std::string event = e.value("event", "");
        if (event == "wave") {
            // A wave counts as cleared when the next number follows it: 4 after 3 does, 1 after 3
            // does not. This must run before the span is replaced, or the old wave's totals would
            // go unchecked.
            close(span && Int(e, "wave") == span->Number() + 1);
            span = std::make_unique<WaveSpan>(e, problems);
            reset = false;
            ++tally.waves;
            tally.highest = std::max(tally.highest, span->Number());
        } else if (event == "gameover") {
            // With the span gone, a spawn before the next wave event is reported as outside any
            // wave.
            close(false);
        } else if (event == "score" && e.value("reset", false)) {
            reset = true;
        } else if (event == "spawn" || (event == "item" && e.value("action", "") == "spawned")) {
            if (!span)
                problems.push_back(At(e) + "a " + event + " outside any wave");
            else if (event == "spawn")
                span->Spawn(e);
            else
                span->Item(e);
        } else if (event == "timer" && span) {
            span->Timer(e);
        }
    }
    // The wave still open at the end of the trace is held to its budgets but not counted as
    // cleared.
    close(false);
    return tally;
}

void CheckPools(const json& dump, int settled, int rareness, Problems& problems) {
    const json play = dump.is_object() ? dump.value("play", json::object()) : json::object();
    const int waves = Int(play, "wavesStarted");
    // Kept in a named variable because items() refers to the object it walks, and a temporary
    // would be gone during the loop.
    const json pools = play.value("pools", json::object());
    for (const auto& [kind, pool] : pools.items()) {
        int sizeThen = 0, grewAfter = 0, size = 0;
        const json growth = pool.value("growth", json::array());
        for (const json& step : growth) {
            size = Int(step, "size");
            // Steps are taken in order, so this ends as the size at the last growth up to the
            // settled wave, and size as the final one.
            if (Int(step, "wavesStarted") <= settled)
                sizeThen = size;
            else
                ++grewAfter;
        }
        // Every object must be either active or free; this is checked for short runs too, before
        // the growth limits are skipped.
        if (Int(pool, "active") + Int(pool, "free") != size)
            problems.push_back(kind + ": " + std::to_string(Int(pool, "active") + Int(pool, "free")) +
                               " objects, its growth says " + std::to_string(size));
        if (waves <= settled) continue;
        // Multiplying avoids a rounded division: with a rareness of 5 and 20 waves after settling,
        // 4 growths pass (20) and 5 fail (25).
        if (grewAfter * rareness > waves - settled)
            problems.push_back(kind + " grew in " + std::to_string(grewAfter) + " of the " +
                               std::to_string(waves - settled) + " waves after wave " +
                               std::to_string(settled) + ", to " + std::to_string(size));
        // The extra two leave room for small pools: one that was empty may reach 2, one of 3 may
        // reach 8.
        if (size > 2 * sizeThen + 2)
            problems.push_back(kind + " grew from " + std::to_string(sizeThen) + " at wave " +
                               std::to_string(settled) + " to " + std::to_string(size));
    }
}

} // namespace soak
