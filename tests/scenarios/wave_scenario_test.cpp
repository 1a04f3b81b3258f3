// Waves through the real executable: an undefended first game on stage 1 whose trace and state dump must
// agree with the schedule each wave drew; a game started at a later wave; the trace's own command line.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace scenario {
namespace {

using nlohmann::json;

// What one wave of the trace sent, against what it drew.
struct WaveRecord {
    // The wave event's schedule object, copied whole: the limits that the counts below are later
    // held against.
    json schedule;
    std::map<std::string, int> spawns; // by channel
    // One spawn can raise several of these. A fast walker with a boost adds one to
    // spawns["walking"], to fast and to boosts.
    int fast = 0, tough = 0, boosts = 0, spedUp = 0, bursts = 0;
    int lifeOrAmmo = 0, bonus = 0, grenades = 0;
};

// Folds the trace, in its own order, into one record per wave event. A spawn or item belongs to
// the latest wave event before it, so a reordered trace would charge the wrong wave. An empty
// trace gives no records.
std::vector<WaveRecord> Waves(const std::vector<json>& trace) {
    std::vector<WaveRecord> waves;
    for (const json& e : trace) {
        if (e["event"] == "wave") {
            waves.emplace_back();
            waves.back().schedule = e["schedule"];
        }
        // Events ahead of the first wave event have no record to go to, and back() on an empty
        // vector is undefined.
        if (waves.empty()) continue;
        WaveRecord& w = waves.back();
        if (e["event"] == "spawn") {
            const std::string channel = e["channel"];
            ++w.spawns[channel];
            // Falling zombies are drawn from the walkers' number, so fast, tough and burst spawns
            // count for both channels.
            const bool walkingChannel = channel == "walking" || channel == "falling";
            w.fast += walkingChannel && e["type"] == "fast";
            w.tough += walkingChannel && e["type"] == "tough";
            w.boosts += e["boost"].get<bool>();
            // Counts a normal walker only above the wave's own top speed: with walkingSpeedMax 3,
            // speedLevel 4 counts and 3 does not. Fast and tough walkers have their own budgets.
            w.spedUp += channel == "walking" && e["type"] == "normal" &&
                        e["speedLevel"] > w.schedule["walkingSpeedMax"];
            w.bursts += e["burst"].get<bool>() && walkingChannel;
        } else if (e["event"] == "item" && e["action"] == "spawned") {
            const std::string kind = e["kind"];
            // Lives and bullets share one budget, lifeOrAmmoItems, so they share one count.
            w.lifeOrAmmo += kind == "life" || kind == "bullet";
            w.grenades += kind == "grenade";
            // rfind with position 0 can match only at the start, which makes this a prefix test:
            // any kind that begins with "points" is a bonus.
            w.bonus += kind.rfind("points", 0) == 0;
        }
    }
    return waves;
}

// Looks the channel up without inserting it, as a const map requires. A channel that sent nothing
// has no entry and counts as 0.
int Spawned(const WaveRecord& w, const char* channel) {
    auto it = w.spawns.find(channel);
    return it == w.spawns.end() ? 0 : it->second;
}

// Every spawn inside the drawn schedule: counts, budgets, kinds, speeds, layers, the live cap.
void ExpectInsideSchedule(const std::vector<json>& trace, const std::vector<WaveRecord>& waves) {
    // Totals per wave are held to upper bounds, not to equality, because the run may stop in the
    // middle of a wave.
    for (const WaveRecord& w : waves) {
        const json& s = w.schedule;
        // Falling spawns use up the walking number as well as their own budget. With walking 25
        // and fallingBudget 4, 20 walkers and 4 falling pass, while 22 and 4 make 26 and fail.
        EXPECT_LE(Spawned(w, "walking") + Spawned(w, "falling"), s["walking"]);
        EXPECT_LE(Spawned(w, "falling"), s["fallingBudget"]);
        EXPECT_LE(Spawned(w, "throwing"), s["throwing"]);
        EXPECT_LE(Spawned(w, "bombie"), s["bombie"]);
        EXPECT_LE(Spawned(w, "rising"), s["rising"]);
        EXPECT_LE(w.fast, s["fastBudget"]);
        EXPECT_LE(w.tough, s["toughBudget"]);
        EXPECT_LE(w.boosts, s["sprintBudget"]);
        EXPECT_LE(w.spedUp, s["speedUpBudget"]);
        // The ceiling is bursts times the largest burst: 2 bursts of at most 3 allow 6 burst
        // spawns.
        EXPECT_LE(w.bursts, s["walkingBursts"].get<int>() * s["walkingBurstSizeMax"].get<int>());
        EXPECT_LE(w.lifeOrAmmo, s["lifeOrAmmoItems"]);
        EXPECT_LE(w.bonus, s["bonusItems"]);
        EXPECT_LE(w.grenades, s["grenadeItems"]);
    }
    // The live cap, layers and kinds need the wave in force at each spawn, so this pass follows
    // the trace itself. A spawn before any wave meets a null maxLive, and since JSON null orders
    // below numbers, the check fails.
    int wave = -1;
    json schedule;
    for (const json& e : trace) {
        if (e["event"] == "wave") {
            wave = e["wave"];
            schedule = e["schedule"];
        }
        if (e["event"] != "spawn") continue;
        EXPECT_LE(e["live"], schedule["maxLive"]) << "frame " << e["frame"];
        EXPECT_GE(e["layer"], 0);
        // Together with the line above, this pins throwing spawns to layer 0 and lets the others
        // use 0 to 10.
        EXPECT_LE(e["layer"], e["channel"] == "throwing" ? 0 : 10);
        if (wave < 4) {
            EXPECT_EQ(e["type"], "normal") << "no fast or tough kinds before wave 4";
        }
        if (e["channel"] != "walking") {
            EXPECT_EQ(e["boost"], false) << "only walkers sprint";
        }
    }
}

// The dump's schedule is what the last wave drew less what the trace says it sent.
void ExpectDumpAgrees(const json& play, const WaveRecord& last, const std::vector<json>& trace) {
    // What is left of the schedule at the end of the run. The fast, tough and speed-up budgets are
    // not compared here; ExpectInsideSchedule bounds them.
    const json& now = play["schedule"];
    const json& drawn = last.schedule;
    EXPECT_EQ(now["maxLive"], drawn["maxLive"]);
    // Both channels come off the one walking number: 25 drawn, 18 walking and 3 falling sent leave
    // 4.
    EXPECT_EQ(now["walking"],
              drawn["walking"].get<int>() - Spawned(last, "walking") - Spawned(last, "falling"));
    EXPECT_EQ(now["fallingBudget"], drawn["fallingBudget"].get<int>() - Spawned(last, "falling"));
    EXPECT_EQ(now["throwing"], drawn["throwing"].get<int>() - Spawned(last, "throwing"));
    EXPECT_EQ(now["bombie"], drawn["bombie"].get<int>() - Spawned(last, "bombie"));
    EXPECT_EQ(now["rising"], drawn["rising"].get<int>() - Spawned(last, "rising"));
    EXPECT_EQ(now["sprintBudget"], drawn["sprintBudget"].get<int>() - last.boosts);
    EXPECT_EQ(now["lifeOrAmmoItems"], drawn["lifeOrAmmoItems"].get<int>() - last.lifeOrAmmo);
    EXPECT_EQ(now["bonusItems"], drawn["bonusItems"].get<int>() - last.bonus);
    EXPECT_EQ(now["grenadeItems"], drawn["grenadeItems"].get<int>() - last.grenades);
    EXPECT_LE(play["liveZombies"], now["maxLive"]);

    // Score events carry increments, so they are summed over the whole game. Player events carry
    // the lives themselves, so the last one wins, and 3 stands if there was none.
    int score = 0, lives = 3;
    for (const json& e : trace) {
        if (e["event"] == "score") score += e["points"].get<int>();
        if (e["event"] == "player") lives = e["lives"];
    }
    EXPECT_EQ(play["score"], score) << "the score events add up to the score";
    EXPECT_EQ(play["player"]["lives"], lives);
}

TEST(WaveScenario, AnUndefendedFirstGameKeepsToItsSchedule) {
    Scenario s;
    const std::filesystem::path script = s.Dir() / "tutorial.txt", tracePath = s.Dir() / "trace.jsonl";
    std::ofstream(script)
        << "# the tutorial goes after its 3 s; then nobody touches the game\n200 tap 768 251\n";
    // 200 frames for the tutorial and then 150 seconds at 60 frames a second: 9200 frames.
    const Outcome run = s.Play(
        200 + 150 * 60, {"--start-stage", "1", "--script", script.string(), "--trace", tracePath.string()});
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<json> trace = ReadTrace(tracePath);
    ASSERT_FALSE(trace.empty());
    // The helpers index these fields without checking, so the shape of each event is asserted
    // before they run.
    for (const json& e : trace) {
        ASSERT_TRUE(e.is_object());
        ASSERT_TRUE(e["frame"].is_number_unsigned());
        ASSERT_TRUE(e["event"].is_string());
    }
    const std::vector<WaveRecord> waves = Waves(trace);
    ASSERT_FALSE(waves.empty());
    EXPECT_EQ(waves[0].schedule["bombie"], 0);
    EXPECT_EQ(waves[0].schedule["rising"], 0);

    // The script counts frames as the trace does: the first walker comes in the frame of the tap.
    for (const json& e : trace) {
        // Passes over other events and judges the first spawn alone, then leaves the loop.
        if (e["event"] != "spawn") continue;
        EXPECT_EQ(e["frame"], 200) << "nothing comes while the tutorial pauses the game";
        break;
    }
    ExpectInsideSchedule(trace, waves);
    ExpectDumpAgrees(run.state["play"], waves.back(), trace);
    // The game starts at wave 1 and logs one event per wave, so the number of records is also the
    // number of the wave it ended in.
    EXPECT_EQ(run.state["play"]["wave"], int(waves.size()));

    const json& play = run.state["play"];
    const bool playerDead = play["player"]["lives"] == 0;
    if (waves.size() > 1) {
        // Wave 1 ended: all its walkers were sent, and the +100 came just before wave 2 began.
        const json& drawn = waves[0].schedule;
        // A finished wave must have sent its full number, so this is an equality where
        // ExpectInsideSchedule has a ceiling.
        EXPECT_EQ(Spawned(waves[0], "walking") + Spawned(waves[0], "falling"), drawn["walking"]);
        // Finds the event that opens wave 2, then walks back to the nearest score event, so other
        // events may lie between the two. Both must carry the same frame number.
        size_t i = 0;
        while (trace[i]["event"] != "wave" || trace[i]["wave"] != 2)
            ++i;
        size_t j = i;
        while (j > 0 && trace[j]["event"] != "score")
            --j;
        EXPECT_EQ(trace[j]["points"], 100);
        EXPECT_EQ(trace[j]["frame"], trace[i]["frame"]);
    }
    EXPECT_TRUE(waves.size() > 1 || playerDead) << "the run ends with wave 1 or with the player";
}

TEST(WaveScenario, StartWaveBeginsTheGameThereAndNothingElse) {
    Scenario s;
    const std::filesystem::path tracePath = s.Dir() / "trace.jsonl";
    const Outcome run =
        s.Play(6, {"--start-stage", "2", "--start-wave", "30", "--trace", tracePath.string()});
    ASSERT_EQ(run.exitCode, 0);
    const json& play = run.state["play"];
    EXPECT_EQ(play["wave"], 30);
    // The command line counts stages from 1 and the dump from 0, so --start-stage 2 shows as 1.
    EXPECT_EQ(play["stage"], 1);
    EXPECT_EQ(play["schedule"]["maxLive"], 20);
    EXPECT_EQ(play["tutorial"], true) << "a fresh store: the first game still shows the tutorial";
    const std::vector<WaveRecord> waves = Waves(ReadTrace(tracePath));
    ASSERT_EQ(waves.size(), 1u) << "wave 30 in place of wave 1, not after it";
    // The number of walkers is drawn, so the test accepts a range, 25 to 28, in place of one
    // value.
    EXPECT_GE(waves[0].schedule["walking"], 25);
    EXPECT_LE(waves[0].schedule["walking"], 28);
    // Adds 1 for each match. The text is looked up only once the event is known to be a banner, as
    // other events need not have one.
    int banners = 0;
    for (const json& e : ReadTrace(tracePath))
        banners += e["event"] == "banner" && e["text"] == "WAVE 30";
    EXPECT_EQ(banners, 2) << "the wave's banner and the new game's repeat of it";

    // A trace under a regular file can never be made, not even by root.
    const std::filesystem::path file = s.Dir() / "file";
    std::ofstream(file) << "a file, not a folder";
    // Wave 0, a start wave with no stage, and a trace that cannot be created must all end with
    // exit code 2.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--start-stage", "1", "--start-wave", "0"},
                                               {"--start-wave", "3"},
                                               {"--trace", (file / "t.jsonl").string()}})
        EXPECT_EQ(s.Play(3, bad).exitCode, 2) << bad.back();
}

} // namespace
} // namespace scenario
