#include "engine/storage/UserDefault.h"

#include "ResourceTestFiles.h"
#include "tests/support/ForkKill.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

using engine::UserDefault;
using testfiles::TempDir;

namespace {

// "k3", "v12": built with snprintf, since GCC 12 at -O3 misreads "k" + std::to_string(n) as an overflow.
std::string Numbered(char prefix, int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%d", prefix, n);
    return text;
}

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { UserDefault::setStoreFile(file); }
    void TearDown() override { UserDefault::destroyInstance(); }
    UserDefault& reopen() {
        UserDefault::destroyInstance();
        return UserDefault::instance();
    }

    TempDir dir;
    std::string file = dir.path("save/UserDefault.sqlite"); // the parent is created on first use
};

// What the file holds, read with SQLite directly: "key=type:value" rows and the integrity check.
std::vector<std::string> rowsOnDisk(const std::string& path, std::string* integrity = nullptr) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM user_default ORDER BY key", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            rows.push_back(std::string((const char*)sqlite3_column_text(st, 0)) + "=" +
                           (const char*)sqlite3_column_text(st, 1) + ":" +
                           (const char*)sqlite3_column_text(st, 2));
        sqlite3_finalize(st);
        if (integrity) {
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
            *integrity =
                st && sqlite3_step(st) == SQLITE_ROW ? (const char*)sqlite3_column_text(st, 0) : "error";
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return rows;
}

TEST_F(UserDefaultTest, ValuesRoundTripByTypeAndSurviveReopenAfterFlush) {
    UserDefault& store = UserDefault::instance();
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(store.getBoolForKey("MusicOn", true));
    EXPECT_EQ(store.getIntegerForKey("BestScore", 7), 7);
    EXPECT_EQ(store.getStringForKey("ImpSC", "none"), "none");

    store.setBoolForKey("MusicOn", false);
    store.setIntegerForKey("BestScore", -1234);
    store.setStringForKey("ImpSC", "it's \"quoted\"; DROP TABLE user_default; --");
    store.setStringForKey("Empty", "");
    store.flush();

    UserDefault& again = reopen();
    EXPECT_FALSE(again.getBoolForKey("MusicOn", true));
    EXPECT_EQ(again.getIntegerForKey("BestScore"), -1234);
    EXPECT_EQ(again.getStringForKey("ImpSC"), "it's \"quoted\"; DROP TABLE user_default; --");
    EXPECT_TRUE(again.hasKey("Empty"));
    EXPECT_EQ(again.getStringForKey("Empty", "x"), "");
    EXPECT_EQ(rowsOnDisk(file),
              (std::vector<std::string>{"BestScore=int:-1234", "Empty=string:",
                                        "ImpSC=string:it's \"quoted\"; DROP TABLE user_default; --",
                                        "MusicOn=bool:false"}));
}

TEST_F(UserDefaultTest, UnflushedChangesAreNotOnDisk) {
    UserDefault& store = UserDefault::instance();
    store.setIntegerForKey("Flushed", 1);
    store.flush();
    store.setIntegerForKey("Flushed", 2);
    store.setBoolForKey("Unflushed", true);
    EXPECT_EQ(store.getIntegerForKey("Flushed"), 2); // memory has it

    UserDefault& again = reopen();
    EXPECT_EQ(again.getIntegerForKey("Flushed"), 1);
    EXPECT_FALSE(again.hasKey("Unflushed"));
}

TEST_F(UserDefaultTest, ReadingAnotherTypeConvertsOrGivesTheDefault) {
    struct Case {
        const char* type;
        const char* text;
        bool asBool; // default false
        int asInt;   // default -7
    };
    const Case cases[] = {
        {"int", "0", false, 0},         {"int", "42", true, 42},
        {"bool", "true", true, 1},      {"bool", "false", false, 0},
        {"string", "true", true, -7},   {"string", "1", true, 1},
        {"string", "0", false, 0},      {"string", "17", false, 17},
        {"string", "12abc", false, -7}, {"string", "99999999999", false, -7},
        {"int", "garbage", false, -7},  {"string", "", false, -7},
    };
    // Rows as a hand edit or another version would leave them.
    {
        UserDefault::instance();
        UserDefault::destroyInstance();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        for (size_t i = 0; i < std::size(cases); ++i) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO user_default VALUES(?, ?, ?)", -1, &st, nullptr);
            const std::string key = "k" + std::to_string(i);
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, cases[i].type, -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, cases[i].text, -1, SQLITE_STATIC);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
    }
    UserDefault& store = UserDefault::instance();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "k" + std::to_string(i);
        SCOPED_TRACE(std::string(cases[i].type) + " \"" + cases[i].text + "\"");
        EXPECT_EQ(store.getBoolForKey(key, false), cases[i].asBool);
        EXPECT_EQ(store.getIntegerForKey(key, -7), cases[i].asInt);
        EXPECT_EQ(store.getStringForKey(key, "d"), cases[i].text);
    }
}

TEST_F(UserDefaultTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    auto validStore = [&] {
        UserDefault& s = UserDefault::instance();
        for (int i = 0; i < 300; ++i)
            s.setStringForKey("key" + std::to_string(i), std::string(40, 'v'));
        s.flush();
        UserDefault::destroyInstance();
        return testfiles::readFile(file);
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"not a database", [&] { testfiles::writeFile(file, std::string(5000, 'x')); }},
        {"scribbled table page",
         [&] {
             std::string bytes = validStore();
             ASSERT_GT(bytes.size(), 8192u);
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\x5a');
             testfiles::writeFile(file, bytes);
         }},
        {"truncated", [&] { testfiles::writeFile(file, validStore().substr(0, 6000)); }},
        {"someone else's table",
         [&] {
             std::filesystem::create_directories(std::filesystem::path(file).parent_path());
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE user_default(x INTEGER); INSERT INTO user_default VALUES(1);",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(std::filesystem::path(file).parent_path());
        testfiles::writeFile(file + ".corrupt-1", "an older one"); // the next free name is taken
        c.spoil();
        const std::string spoiled = testfiles::readFile(file);

        ::testing::internal::CaptureStderr();
        UserDefault& store = UserDefault::instance();
        const std::string notice = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.entries().empty());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1) << notice;
        EXPECT_NE(notice.find("corrupt-2"), std::string::npos) << notice;
        EXPECT_EQ(testfiles::readFile(file + ".corrupt-2"), spoiled);
        EXPECT_EQ(testfiles::readFile(file + ".corrupt-1"), "an older one");

        store.setIntegerForKey("Fresh", 1);
        store.flush();
        EXPECT_EQ(reopen().getIntegerForKey("Fresh"), 1);
        UserDefault::destroyInstance();
    }
}

TEST_F(UserDefaultTest, UnwritableLocationKeepsTheStoreInMemory) {
    testfiles::writeFile(dir.path("plainfile"), "a file where a directory should be");
    UserDefault::setStoreFile(dir.path("plainfile/sub/UserDefault.sqlite"));
    ::testing::internal::CaptureStderr();
    UserDefault& store = UserDefault::instance();
    const std::string notice = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1) << notice;

    store.setIntegerForKey("BestScore", 5);
    store.flush();
    EXPECT_EQ(store.getIntegerForKey("BestScore"), 5);
}

// A writer killed at random moments of its set+flush loop: every value it saw flushed reads back, and
// each flush is all or nothing.
TEST_F(UserDefaultTest, KilledWriterLosesNothingFlushed) {
    constexpr int kKeys = 7;
    int next = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        UserDefault::destroyInstance(); // no connection to the store is open across the fork
        const int reported =
            testsupport::LastStepBeforeKill(round, [&](const testsupport::ReportStep& report) {
                UserDefault& s = UserDefault::instance();
                for (int i = next; i < next + 100000; ++i) {
                    s.setIntegerForKey("counter", i);
                    s.setStringForKey(Numbered('k', i % kKeys), Numbered('v', i));
                    s.setBoolForKey("odd", i % 2 == 1);
                    s.flush();
                    if (!report(i)) break;
                }
            });
        ASSERT_GE(reported, next);

        std::string integrity;
        rowsOnDisk(file, &integrity);
        EXPECT_EQ(integrity, "ok");
        UserDefault& store = UserDefault::instance();
        const int counter = store.getIntegerForKey("counter", -1);
        EXPECT_TRUE(counter == reported || counter == reported + 1) << counter << " after " << reported;
        EXPECT_EQ(store.getBoolForKey("odd"), counter % 2 == 1);
        for (int k = 0; k < kKeys; ++k) {
            int last = counter - ((counter - k) % kKeys + kKeys) % kKeys; // latest iteration that wrote k
            EXPECT_EQ(store.getStringForKey(Numbered('k', k)), last >= 0 ? Numbered('v', last) : "");
        }
        next = counter + 1;
    }
}

} // namespace
