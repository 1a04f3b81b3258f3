// The soak's checker on small hand-made traces, dumps and stores: each fault it is there for is found,
// and what is right passes.
#include "GameRun.h"
#include "RunChecks.h"
#include "StoreChecks.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

namespace soak {
namespace {

// Takes the fields by value and adds frame and event last, so the caller's object stays as it was
// and these two win over fields of the same name.
json Event(int frame, const char* event, json fields = json::object()) {
    fields["frame"] = frame;
    fields["event"] = event;
    return fields;
}

// Starts from a small full schedule and replaces just the keys the case names, so a case spells
// out only what it is about. With walkingSpeedMax 1 and speedUpBonusMax 4, a normal walker may
// reach level 5 but not 6.
json Wave(int frame, int wave, const json& schedule) {
    json base = {{"maxLive", 3},         {"walking", 2},         {"throwing", 1},      {"bombie", 0},
                 {"rising", 0},          {"lifeOrAmmoItems", 1}, {"bonusItems", 1},    {"grenadeItems", 0},
                 {"fastBudget", 1},      {"toughBudget", 0},     {"fallingBudget", 1}, {"walkingSpeedMin", 0},
                 {"walkingSpeedMax", 1}, {"speedUpBonusMax", 4}, {"sprintBudget", 1},  {"variantBudget", 0},
                 {"skipBudget", 1}};
    // A plain {} argument arrives as JSON null, not as an empty object, and update() throws on
    // null.
    if (schedule.is_object()) base.update(schedule);
    return Event(frame, "wave", {{"wave", wave}, {"schedule", base}});
}

// The defaults stay inside Wave's base schedule, with speed 0 and one live under a cap of 3, so a
// case fails only for the argument it changes.
json Spawn(int frame, const char* channel, const char* type = "normal", int speed = 0, int live = 1) {
    return Event(frame, "spawn",
                 {{"channel", channel},
                  {"type", type},
                  {"layer", 4},
                  {"speedLevel", speed},
                  {"live", live},
                  {"boost", false},
                  {"variant", false}});
}

// Each trace gets a list of its own, so one case's problems can't count against the next.
Problems Spawns(const std::vector<json>& trace) {
    Problems problems;
    CheckSpawns(trace, problems);
    return problems;
}

TEST(SoakChecks, SpawnsOutsideTheirWavesScheduleAreFound) {
    struct Case {
        const char* what;
        std::vector<json> trace;
        bool fine;
    };
    // The next wave's event is what marks a wave as cleared. One "walking" and one "falling" spawn
    // together meet the schedule's walking 2, while the unused thrower may stay out. A game over
    // or a score reset excuses the missing walker. The fast walker passes at level 10 because the
    // limit of 5 is for normal ones.
    const Case cases[] = {
        {"two walkers and the next wave",
         {Wave(1, 1, {}), Spawn(2, "walking"), Spawn(3, "falling"), Wave(9, 2, {})},
         true},
        {"a walker too many",
         {Wave(1, 1, {}), Spawn(2, "walking"), Spawn(3, "walking"), Spawn(4, "walking")},
         false},
        {"cleared a walker short", {Wave(1, 1, {}), Spawn(2, "walking"), Wave(9, 2, {})}, false},
        {"cut short by the game over", {Wave(1, 1, {}), Spawn(2, "walking"), Event(5, "gameover")}, true},
        {"a second faller past the budget",
         {Wave(1, 1, {}), Spawn(2, "falling"), Spawn(3, "falling")},
         false},
        {"a thrower too many", {Wave(1, 1, {}), Spawn(2, "throwing"), Spawn(3, "throwing")}, false},
        {"a bombie the wave has none of", {Wave(1, 1, {}), Spawn(2, "bombie", "normal", 3)}, false},
        {"fast kinds past the budget",
         {Wave(1, 1, {}), Spawn(2, "walking", "fast", 4), Spawn(3, "falling", "fast", 4)},
         false},
        {"more live than the cap", {Wave(1, 1, {}), Spawn(2, "walking", "normal", 0, 4)}, false},
        {"a walker sped up as far as it goes", {Wave(1, 1, {}), Spawn(2, "walking", "normal", 5)}, true},
        {"a walker too fast", {Wave(1, 1, {}), Spawn(2, "walking", "normal", 6)}, false},
        {"a faller slower than its range allows",
         {Wave(1, 1, {{"walkingSpeedMin", 2}, {"walkingSpeedMax", 3}}), Spawn(2, "falling", "normal", 0)},
         false},
        {"a fast walker", {Wave(1, 1, {}), Spawn(2, "walking", "fast", 10)}, true},
        {"a spawn before any wave", {Spawn(2, "walking"), Wave(3, 1, {})}, false},
        {"a spawn after the game over", {Wave(1, 1, {}), Event(5, "gameover"), Spawn(6, "walking")}, false},
        {"an item past its count",
         {Wave(1, 1, {}), Event(2, "item", {{"kind", "points2"}, {"action", "spawned"}}),
          Event(3, "item", {{"kind", "points1"}, {"action", "spawned"}})},
         false},
        {"a new game's wave 2 is no clearing",
         {Wave(1, 1, {}), Spawn(2, "walking"),
          Event(4, "score", {{"points", -5}, {"score", 0}, {"reset", true}}), Wave(5, 2, {})},
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Spawns(c.trace).empty(), c.fine) << c.what;
}

TEST(SoakChecks, ScoresThatDoNotAddUpAreFound) {
    const json dump = {{"play", {{"score", 115}}}};
    // The kill repeats the 15 points of the score event beside it and must not be added again: 15
    // + 100 gives the dump's 115.
    std::vector<json> trace = {Event(1, "score", {{"points", 15}, {"score", 15}}),
                               Event(1, "kill", {{"handler", "headshot"}, {"points", 15}, {"score", 15}}),
                               Event(2, "score", {{"points", 100}, {"score", 115}})};
    Problems problems;
    CheckScore(trace, dump, problems);
    EXPECT_TRUE(problems.empty());

    // The points still add up to the dump's 115, so only the event's own 116 is wrong and exactly
    // one problem is expected.
    trace[2]["score"] = 116;
    CheckScore(trace, dump, problems);
    EXPECT_EQ(problems.size(), 1u) << "the event's score";
    // The checks append to the list, so without this the next count would include the problem
    // already found.
    problems.clear();
    // Without the last event the trace stops at 15 while the dump still says 115.
    trace.pop_back();
    CheckScore(trace, dump, problems);
    EXPECT_EQ(problems.size(), 1u) << "a change of the score the trace missed";
}

// Builds a dump with one pool from (wave, size) steps. One object is active and the rest are free,
// so the two add up to the last step's size. Give at least one step, as size 0 would make free -1.
json Pools(int wavesStarted, std::vector<std::pair<int, int>> steps) {
    json growth = json::array();
    for (auto [wave, size] : steps)
        growth.push_back({{"wavesStarted", wave}, {"size", size}});
    const int size = steps.empty() ? 0 : steps.back().second;
    return {{"play",
             {{"wavesStarted", wavesStarted},
              {"pools", {{"BloodDrop", {{"active", 1}, {"free", size - 1}, {"growth", growth}}}}}}}};
}

// For a pool of 10, 1 active and 20 free make 21 objects where the growth explains 10.
json Unaccounted(json dump) {
    dump["play"]["pools"]["BloodDrop"]["free"] = 20;
    return dump;
}

TEST(SoakChecks, PoolsThatKeepGrowingAreFound) {
    struct Case {
        const char* what;
        json dump;
        bool fine;
    };
    // With 10 waves to settle and growth allowed in one wave of three after that, 24 waves leave
    // 14 to judge. Five growths in those are more than a third, though 10 to 15 is no doubling.
    // Growth at waves 21 and 33 of 40 is rare enough. Eight waves end before the settling does, so
    // even 14 to 40 passes.
    const Case cases[] = {
        {"settled by wave 10", Pools(40, {{1, 100}, {9, 150}}), true},
        {"a new peak now and then", Pools(40, {{1, 100}, {9, 150}, {21, 160}, {33, 190}}), true},
        {"growing every other wave", Pools(24, {{1, 10}, {12, 11}, {14, 12}, {16, 13}, {18, 14}, {20, 15}}),
         false},
        {"more than doubled", Pools(40, {{1, 10}, {30, 40}}), false},
        {"objects the growth does not account for", Unaccounted(Pools(40, {{1, 10}})), false},
        {"a run too short to tell", Pools(8, {{1, 10}, {3, 12}, {5, 14}, {7, 40}}), true},
    };
    for (const Case& c : cases) {
        Problems problems;
        CheckPools(c.dump, 10, 3, problems);
        EXPECT_EQ(problems.empty(), c.fine) << c.what;
    }
}

TEST(SoakChecks, AnUncleanEndIsFound) {
    Problems problems;
    // Ordinary text in the log, even with code-like names in it, is no fault.
    CheckCleanEnd(Outcome{0, 0, false, "m_pPlayer->TakeDamage() in CGame::CheckCollision\n", {}, {}, 0},
                  problems);
    EXPECT_TRUE(problems.empty());
    CheckCleanEnd(Outcome{1, 0, false, "", {}, {}, 0}, problems);
    CheckCleanEnd(Outcome{-1, 6, false, "", {}, {}, 0}, problems);
    // The numbers are those of the passing outcome, so only the sanitizer's text in the log can
    // give this run and the next away.
    CheckCleanEnd(Outcome{0, 0, false, "x.cpp:3:5: runtime error: signed integer overflow\n", {}, {}, 0},
                  problems);
    CheckCleanEnd(Outcome{0, 0, false, "==1==ERROR: LeakSanitizer: detected memory leaks\n", {}, {}, 0},
                  problems);
    // The list is never cleared here: four bad outcomes, one problem each.
    EXPECT_EQ(problems.size(), 4u);
}

// A store file made with SQLite directly.
void MakeStore(const fs::path& dir, const char* sql) {
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open((dir / "UserDefault.sqlite").c_str(), &db), SQLITE_OK);
    // EXPECT rather than ASSERT, so that a failing statement still reaches the close below.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

constexpr const char* kTable =
    "CREATE TABLE user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL);";

TEST(SoakChecks, StoreFilesOutOfShapeAreFound) {
    struct Case {
        const char* what;
        std::string sql;
        // The exact count, so a single fault reported twice fails too.
        size_t problems;
    };
    const Case cases[] = {
        {"rows of each type",
         std::string(kTable) +
             "INSERT INTO user_default VALUES('a','int','-12'),('b','bool','true'),('c','string','x');",
         0},
        {"an int that is not one", std::string(kTable) + "INSERT INTO user_default VALUES('a','int','1.5');",
         1},
        {"a bool that is not one", std::string(kTable) + "INSERT INTO user_default VALUES('a','bool','1');",
         1},
        {"a type the store does not know",
         std::string(kTable) + "INSERT INTO user_default VALUES('a','real','1');", 1},
        {"a table without its key",
         "CREATE TABLE user_default(key TEXT, type TEXT NOT NULL, value TEXT NOT NULL);", 1},
    };
    for (const Case& c : cases) {
        // A new folder for each case, because CREATE TABLE fails on a file that already has the
        // table.
        TempFolder dir("gf-checks");
        MakeStore(dir.path(), c.sql.c_str());
        Problems problems;
        CheckStoreFile(dir.path(), problems);
        EXPECT_EQ(problems.size(), c.problems) << c.what;
    }
}

TEST(SoakChecks, ADamagedStoreFileFailsItsIntegrityCheck) {
    TempFolder dir("gf-checks");
    // One transaction spares a commit per row. The 2000 rows and the index make the file many
    // pages long, so that it has a middle to damage.
    std::string sql = std::string(kTable) + "CREATE INDEX by_value ON user_default(value); BEGIN;";
    for (int i = 0; i < 2000; ++i)
        sql += "INSERT INTO user_default VALUES('k" + std::to_string(i) + "','int','" + std::to_string(i) +
               "');";
    // COMMIT has to come before MakeStore closes the connection, or the rows would be rolled back.
    MakeStore(dir.path(), (sql + "COMMIT;").c_str());
    { // a page in the middle overwritten
        const fs::path path = dir.path() / "UserDefault.sqlite";
        // Opened for reading and writing, since opening for writing alone would empty the file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // The whole-number divisions round down to the start of a page: 40 pages of 4096 bytes
        // give 20 * 4096 + 100 = 82020. The 600 bytes written from there stay inside that page.
        // The block's end closes the file, which flushes them before the check reads it.
        file.seekp(std::streamoff(fs::file_size(path) / 4096 / 2 * 4096 + 100));
        const std::string junk(600, '\x5a');
        file.write(junk.data(), std::streamsize(junk.size()));
    }
    Problems problems;
    CheckStoreFile(dir.path(), problems);
    // ASSERT, because front() below needs a problem to look at.
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("integrity"), std::string::npos) << problems.front();
}

} // namespace
} // namespace soak
