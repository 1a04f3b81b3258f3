/*
 * Tests a key-value store that keeps its entries in memory and writes them to an SQLite file when
 * flushed. The usual path is to set values, flush, destroy the instance and open it again, so that
 * what is read comes from the file; some tests also read or write the file through SQLite itself.
 * Others hand the store damaged or foreign files, block its writes, damage the file while it is
 * open or kill the writing process. The store is a single shared instance, so its path has to be
 * set before the first access and the instance destroyed before the file is prepared by hand.
 */
#include "engine/storage/UserDefault.h"

#include "ResourceTestFiles.h"
#include "tests/support/ForkKill.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using engine::UserDefault;
using testsupport::TempFolder;

namespace {

// "k3", "v12": built with snprintf, since GCC 12 at -O3 misreads "k" + std::to_string(n) as an overflow.
std::string Numbered(char prefix, int n) {
    // Room for the prefix, the 11 characters of the longest 32-bit int and the terminator, 13 in
    // all.
    char text[16];
    std::snprintf(text, sizeof text, "%c%d", prefix, n);
    return text;
}

// Each test gets its own folder. TearDown destroys the shared instance while that folder still
// exists, since the members are destroyed after it.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { UserDefault::setStoreFile(file); }
    void TearDown() override { UserDefault::destroyInstance(); }
    // Gives a store that has read its values from the file again. References obtained earlier are
    // dangling after this call, so tests go on with the returned one.
    UserDefault& reopen() {
        UserDefault::destroyInstance();
        return UserDefault::instance();
    }

    // `spoil` leaves a bad file: opening it moves it aside to the next free name with one line, the store
    // starts empty and saves to a new file.
    void expectMovedAside(const std::function<void()>& spoil) {
        // The old instance has to go before its folder is wiped. The wipe also removes logs and
        // files moved aside by an earlier case, so each case starts with the same numbering.
        UserDefault::destroyInstance();
        std::filesystem::remove_all(std::filesystem::path(file).parent_path());
        testfiles::writeFile(file + ".corrupt-1", "an older one"); // the next free name is taken
        spoil();
        // Read before the store opens the path, because opening is what moves the file away.
        const std::string spoiled = testfiles::readFile(file);

        ::testing::internal::CaptureStderr();
        UserDefault& store = UserDefault::instance();
        const std::string notice = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.entries().empty());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1) << notice;
        EXPECT_NE(notice.find("corrupt-2"), std::string::npos) << notice;
        EXPECT_TRUE(testfiles::readFile(file + ".corrupt-2") == spoiled)
            << "the file moved aside is the bad one";
        EXPECT_EQ(testfiles::readFile(file + ".corrupt-1"), "an older one");

        // Starting empty is not enough: the replacement file must take a flush and be readable by
        // a new instance.
        store.setIntegerForKey("Fresh", 1);
        store.flush();
        EXPECT_EQ(reopen().getIntegerForKey("Fresh"), 1);
        UserDefault::destroyInstance();
    }

    // The folder is declared first because the initializer of the path below uses it.
    TempFolder dir;
    std::string file = dir.file("save/UserDefault.sqlite"); // the parent is created on first use
};

// What the file holds, read with SQLite directly: "key=type:value" rows and the integrity check.
std::vector<std::string> rowsOnDisk(const std::string& path, std::string* integrity = nullptr) {
    // If the file cannot be opened the result is empty and the integrity text is left as the
    // caller passed it. A query that cannot be prepared leaves the statement null, which the loop
    // condition checks for and sqlite3_finalize accepts.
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
            // A sound database answers with the single row "ok"; otherwise the first problem found
            // is returned.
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
    // Nothing is stored yet, so each getter must hand back the default it was given.
    EXPECT_TRUE(store.getBoolForKey("MusicOn", true));
    EXPECT_EQ(store.getIntegerForKey("BestScore", 7), 7);
    EXPECT_EQ(store.getStringForKey("ImpSC", "none"), "none");

    store.setBoolForKey("MusicOn", false);
    store.setIntegerForKey("BestScore", -1234);
    // Quotes and SQL text must be stored as plain data. If the value were pasted into a statement,
    // the row would be lost or the table dropped.
    store.setStringForKey("ImpSC", "it's \"quoted\"; DROP TABLE user_default; --");
    store.setStringForKey("Empty", "");
    store.flush();

    UserDefault& again = reopen();
    EXPECT_FALSE(again.getBoolForKey("MusicOn", true));
    EXPECT_EQ(again.getIntegerForKey("BestScore"), -1234);
    EXPECT_EQ(again.getStringForKey("ImpSC"), "it's \"quoted\"; DROP TABLE user_default; --");
    // An empty string is a stored value and differs from a missing key, so the default "x" must
    // not appear.
    EXPECT_TRUE(again.hasKey("Empty"));
    EXPECT_EQ(again.getStringForKey("Empty", "x"), "");
    EXPECT_EQ(rowsOnDisk(file),
              (std::vector<std::string>{"BestScore=int:-1234", "Empty=string:",
                                        "ImpSC=string:it's \"quoted\"; DROP TABLE user_default; --",
                                        "MusicOn=bool:false"}));
}

// Destroying the instance must not flush on its own: after the reopen the older value 1 is back
// and the key that was never flushed is gone.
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
    // Text converts as a whole or not at all: "12abc" and the empty string give -7, and so does
    // 99999999999, which does not fit a 32-bit int. As a bool, the int 42 is true, while the
    // string "17" falls back to false because it is neither a truth word nor 0 or 1.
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
        // Opening the store once creates the file and its table. It is closed again before the
        // rows go in, so that the next instance has to read them from disk.
        UserDefault::instance();
        UserDefault::destroyInstance();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        for (size_t i = 0; i < std::size(cases); ++i) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO user_default VALUES(?, ?, ?)", -1, &st, nullptr);
            const std::string key = "k" + std::to_string(i);
            // SQLite copies the key, a local of this loop pass; the texts from the case table
            // outlive the statement and are used in place.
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
        // Reading as a string returns the stored text whatever the type column says, so even
        // "garbage" filed as an int comes back unchanged.
        EXPECT_EQ(store.getStringForKey(key, "d"), cases[i].text);
    }
}

TEST_F(UserDefaultTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Makes a sound store to be damaged. 300 rows with 40-character values spread over several
    // pages, and the instance is destroyed before the read so that the bytes come from a closed
    // store.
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
             // The first 4096 bytes stay intact, so the file still begins with a proper SQLite
             // header and the damage lies in the content behind it.
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\x5a');
             testfiles::writeFile(file, bytes);
         }},
        {"truncated", [&] { testfiles::writeFile(file, validStore().substr(0, 6000)); }},
        {"a file format from the future",
         [&] {
             std::string bytes = validStore();
             // The schema format is a big-endian four-byte field at offset 44, so this sets its
             // lowest byte.
             bytes[47] = 9; // a schema format SQLite does not know: "unsupported file format"
             testfiles::writeFile(file, bytes);
         }},
        // Found by fuzzing: SQLite reads such a file but refuses every write, so no flush ever worked.
        {"a write version SQLite does not know",
         [&] {
             std::string bytes = validStore();
             // SQLite defines 1 for rollback journals and 2 for write-ahead logging in this header
             // byte.
             bytes[18] = 3;
             testfiles::writeFile(file, bytes);
         }},
        {"someone else's table",
         [&] {
             // A sound database whose table has the right name but not the store's columns; it
             // must be kept aside and not overwritten.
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
        expectMovedAside(c.spoil);
    }
}

// A store file made with SQL, as a hand edit or another program would leave it.
void writeStoreWith(const std::string& path, const std::string& sql) {
    // The path need not exist yet. An ASSERT here leaves just this helper, so the calling test
    // carries on after a failure.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// Returns the first column of the first row, which is enough to tell "ok" from a reported problem;
// "error" means that the query gave no row.
std::string pragmaResult(const std::string& path, const char* pragma) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, pragma, -1, &st, nullptr);
    const std::string result =
        st && sqlite3_step(st) == SQLITE_ROW ? (const char*)sqlite3_column_text(st, 0) : "error";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

// The leading zeros in '0012' show whether a column keeps text as text: any numeric conversion
// would drop them, though the integer read from it would still be 12.
constexpr const char* kRows = "INSERT INTO user_default VALUES('BestScore', 'int', '0012'), "
                              "('MusicOn', 'bool', 'true'), ('ImpSC', 'string', 'ab');";

// Files that SQLite opens and reads without complaint, yet lose or refuse values: moved aside like a
// corrupt one. Before, a store whose index disagreed with its table passed the quick check and every
// later flush could fail; a REAL value column turned "0012" into 12.0.
TEST_F(UserDefaultTest, FilesThatKeepValuesBadlyAreMovedAsideToo) {
    const std::string ours =
        "CREATE TABLE user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL);";
    // Left open after the second column, so that each case can append its own value column,
    // further columns and the closing bracket.
    const std::string table = "CREATE TABLE user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL, ";
    struct Case {
        const char* name;
        std::string sql;
    };
    // The first case swaps the root pages of the two automatic key indexes. The rows of
    // user_default are 1 BestScore, 2 MusicOn and 3 ImpSC, but the index it ends up with, built
    // for the other table, says 3, 1 and 2, so a lookup by key lands on the wrong row. The
    // remaining cases change the shape of the table or attach something to it that can reject,
    // alter or delete what is written.
    const Case cases[] = {
        {"an index that disagrees with its table",
         ours + "CREATE TABLE other(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL);" + kRows +
             "INSERT INTO other(rowid, key, type, value) VALUES(3, 'BestScore', 'int', '1'), "
             "(1, 'MusicOn', 'bool', 'true'), (2, 'ImpSC', 'string', 'x');"
             "PRAGMA writable_schema = ON;"
             "UPDATE sqlite_master SET rootpage = CASE name WHEN 'sqlite_autoindex_user_default_1' THEN 5 "
             "ELSE 3 END WHERE name LIKE 'sqlite_autoindex_%';"},
        {"a view", "CREATE TABLE data(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL);"
                   "CREATE VIEW user_default AS SELECT * FROM data;"},
        {"no primary key", "CREATE TABLE user_default(key TEXT, type TEXT NOT NULL, value TEXT NOT NULL);" +
                               std::string(kRows)},
        {"a REAL value column", table + "value REAL NOT NULL);" + kRows},
        {"an untyped value column", table + "value NOT NULL);" + kRows},
        {"a value that may be null", table + "value TEXT);" + kRows},
        {"a fourth column", table + "value TEXT NOT NULL, extra TEXT);"},
        {"a generated column", table + "value TEXT NOT NULL, v2 TEXT AS (value || 'x'));"},
        {"a column name with a line break in it", // and still a one-line notice
         "CREATE TABLE user_default(key TEXT PRIMARY KEY, \"ty\npe\" TEXT NOT NULL, value TEXT NOT NULL);"},
        {"columns in another order",
         "CREATE TABLE user_default(key TEXT PRIMARY KEY, value TEXT NOT NULL, type TEXT NOT NULL);"},
        {"a key that ignores case", "CREATE TABLE user_default(key TEXT PRIMARY KEY COLLATE NOCASE, "
                                    "type TEXT NOT NULL, value TEXT NOT NULL);"},
        {"a key over two columns", "CREATE TABLE user_default(key TEXT, type TEXT NOT NULL, value TEXT NOT "
                                   "NULL, PRIMARY KEY(key, type));"},
        {"a CHECK", table + "value TEXT NOT NULL CHECK(length(value) < 3));"},
        {"a unique value", ours + "CREATE UNIQUE INDEX one_each ON user_default(value);" + kRows},
        {"an index on an expression", ours + "CREATE INDEX parsed ON user_default(json(value));"},
        {"a trigger", ours + "CREATE TRIGGER forget AFTER INSERT ON user_default BEGIN "
                             "DELETE FROM user_default WHERE key = NEW.key; END;"},
        {"a virtual table", "CREATE VIRTUAL TABLE user_default USING fts5(key, type, value);"},
        // Found by fuzzing: SQLite reads the table from its statement, the schema table's name is a blob, so
        // a lookup by name missed it and every start began empty while flushes went into the table.
        {"a schema entry named by a blob",
         ours + kRows +
             "PRAGMA writable_schema = ON;"
             "UPDATE sqlite_master SET name = CAST(name AS BLOB) WHERE name = 'user_default';"},
        {"a trigger filed under another table",
         ours + "CREATE TABLE other(x); CREATE TRIGGER forget AFTER INSERT ON user_default BEGIN "
                "DELETE FROM user_default; END; PRAGMA writable_schema = ON;"
                "UPDATE sqlite_master SET tbl_name = 'other' WHERE type = 'trigger';"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectMovedAside([&] { writeStoreWith(file, c.sql); });
    }
    // Written outside the save folder, where the store has not touched it, to check the first case
    // itself.
    writeStoreWith(dir.file("disagreeing.sqlite"), cases[0].sql);
    // The quick check does not compare index entries with table rows, so it passes; the full check
    // does compare them and has to object.
    EXPECT_EQ(pragmaResult(dir.file("disagreeing.sqlite"), "PRAGMA quick_check"), "ok");
    EXPECT_NE(pragmaResult(dir.file("disagreeing.sqlite"), "PRAGMA integrity_check"), "ok");
}

// The same table written another way by hand is ours.
TEST_F(UserDefaultTest, OurTableWrittenAnotherWayIsKept) {
    // These vary what SQLite treats as equal: letter case, quoting style, constraint order and row
    // storage. The word "check" inside a comment or a default is no constraint, and a plain index
    // on the type column refuses no value, unlike the unique one above.
    const std::string cases[] = {
        "create table USER_DEFAULT (KEY text primary key, Type Text Not Null, value text not null)",
        "CREATE TABLE user_default(key TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL) "
        "WITHOUT ROWID",
        "CREATE TABLE user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL DEFAULT 'string', "
        "value TEXT NOT NULL /* no check */); CREATE INDEX by_type ON user_default(type)",
        "CREATE TABLE \"user_default\"(\"key\" TEXT PRIMARY KEY, [type] TEXT NOT NULL, `value` TEXT NOT NULL "
        "DEFAULT 'check')",
    };
    for (const std::string& sql : cases) {
        SCOPED_TRACE(sql);
        std::filesystem::remove_all(std::filesystem::path(file).parent_path());
        writeStoreWith(file, sql + ";" + kRows);
        ::testing::internal::CaptureStderr();
        UserDefault& store = UserDefault::instance();
        // Silence matters as much as the values: a notice here would mean that a usable file was
        // rejected.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(store.getIntegerForKey("BestScore"), 12);
        EXPECT_EQ(store.getStringForKey("BestScore"), "0012");
        EXPECT_EQ(store.getStringForKey("ImpSC"), "ab");
        // Replacing a value that is already in the file shows that the store can write to this
        // variant of the table, not just read it.
        store.setIntegerForKey("BestScore", 40);
        store.flush();
        EXPECT_EQ(reopen().getIntegerForKey("BestScore"), 40);
        UserDefault::destroyInstance();
        EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-1"));
    }
}

TEST_F(UserDefaultTest, UnwritableLocationKeepsTheStoreInMemory) {
    // With a regular file as a parent, creating the folder fails for any user, root included,
    // which permission bits would not ensure.
    testfiles::writeFile(dir.file("plainfile"), "a file where a directory should be");
    // This replaces the path from SetUp and has to come before the first instance() call, which
    // opens the file.
    UserDefault::setStoreFile(dir.file("plainfile/sub/UserDefault.sqlite"));
    ::testing::internal::CaptureStderr();
    UserDefault& store = UserDefault::instance();
    const std::string notice = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1) << notice;

    store.setIntegerForKey("BestScore", 5);
    // With no file behind it, a flush must leave the values in memory alone.
    store.flush();
    EXPECT_EQ(store.getIntegerForKey("BestScore"), 5);
}

// No file may grow for a while: a flush cannot append to the write-ahead log.
class FilesCannotGrow {
public:
    // The limit is in bytes and applies to the whole process. The signal is ignored first because
    // its default action ends the process; once ignored, a write past the limit fails with an
    // error instead.
    explicit FilesCannotGrow(rlim_t limit) {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit tight = previous;
        // Lowering the soft limit alone lets the destructor raise it again without privileges; a
        // lowered hard limit could not be undone.
        tight.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    // The limit is lifted before the old signal handler returns, so no write can meet the tight
    // limit with the default action in place.
    ~FilesCannotGrow() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// A flush that fails said so at every save before, or nothing when the store was in memory; now it says
// so once, keeps every change and writes them all at the first flush that works.
TEST_F(UserDefaultTest, AFailingFlushSaysSoOnceAndKeepsTheChangesForTheNextOne) {
    UserDefault& store = UserDefault::instance();
    store.setIntegerForKey("Before", 1);
    store.flush();
    // The flush above went to the write-ahead log, which is still there because the store is open.
    const auto logSize = std::filesystem::file_size(file + "-wal");
    ASSERT_GT(logSize, 0u);

    std::string notices;
    {
        // With the limit at the log's present size, the next appended byte is refused. The file
        // that captures stderr falls under the same limit but holds far less.
        FilesCannotGrow full(logSize);
        ::testing::internal::CaptureStderr();
        // Counter is overwritten in each pass while each pass adds its own key, so a store that
        // kept just the last failed save would be missing k0 to k3.
        for (int save = 0; save < 5; ++save) {
            store.setIntegerForKey("Counter", save);
            store.setStringForKey(Numbered('k', save), "kept");
            store.flush();
        }
        notices = ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(std::count(notices.begin(), notices.end(), '\n'), 1) << notices;
    EXPECT_NE(notices.find("saving to " + file + " failed"), std::string::npos) << notices;
    EXPECT_EQ(store.getIntegerForKey("Counter"), 4);

    ::testing::internal::CaptureStderr();
    // Nothing is set between the failures and this flush, so what it writes can come from nowhere
    // but the changes kept back.
    store.flush();
    notices = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(notices, "UserDefault: saving to " + file + " works again\n");
    UserDefault& again = reopen();
    EXPECT_EQ(again.getIntegerForKey("Before"), 1);
    EXPECT_EQ(again.getIntegerForKey("Counter"), 4);
    for (int save = 0; save < 5; ++save)
        EXPECT_EQ(again.getStringForKey(Numbered('k', save)), "kept");
}

// The file is damaged under a running game (here: scribbled over after a checkpoint by another
// connection). Every flush would fail from then on, and the next start would set the file aside; the
// store holds everything, so the flush sets the file aside and writes every value to a new one.
TEST_F(UserDefaultTest, AFileDamagedWhileRunningIsReplacedByTheValuesInMemory) {
    UserDefault& store = UserDefault::instance();
    for (int i = 0; i < 200; ++i)
        store.setStringForKey(Numbered('k', i), std::string(40, 'v'));
    store.flush();
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // The checkpoint copies the log into the main file and empties it. Otherwise sound copies
        // of the pages in the log would hide the damage done below.
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(other);
    }
    std::string bytes = testfiles::readFile(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Everything after the first 4096 bytes is overwritten, table and index alike, so the values
    // can be recovered from memory alone.
    std::fill(bytes.begin() + 4096, bytes.end(), '\x5a');
    {
        // Opening for both reading and writing neither truncates nor replaces the file, so the
        // store's open connection sees the damaged bytes.
        std::fstream out(file,
                         std::ios::in | std::ios::out | std::ios::binary); // the same file, not a new one
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }

    // One changed key is enough to make the flush write, yet all 200 older values have to reach
    // the new file as well.
    store.setIntegerForKey("After", 2);
    ::testing::internal::CaptureStderr();
    store.flush();
    store.setIntegerForKey("Later", 3);
    store.flush();
    const std::string notices = ::testing::internal::GetCapturedStderr();
    // One line for two flushes: the second one finds the new file in order and has nothing to
    // report.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), '\n'), 1) << notices;
    EXPECT_NE(notices.find("moved aside to " + file + ".corrupt-1"), std::string::npos) << notices;

    std::string integrity;
    // 200 numbered keys plus After and Later.
    EXPECT_EQ(rowsOnDisk(file, &integrity).size(), 202u);
    EXPECT_EQ(integrity, "ok");
    UserDefault& again = reopen();
    EXPECT_EQ(again.getIntegerForKey("After"), 2);
    EXPECT_EQ(again.getIntegerForKey("Later"), 3);
    EXPECT_EQ(again.getStringForKey(Numbered('k', 199)), std::string(40, 'v'));
}

// A writer killed at random moments of its set+flush loop: every value it saw flushed reads back, and
// each flush is all or nothing.
TEST_F(UserDefaultTest, KilledWriterLosesNothingFlushed) {
    constexpr int kKeys = 7;
    // The first step of the coming round; it carries on from what the previous round left on disk,
    // so the counter never starts over.
    int next = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        UserDefault::destroyInstance(); // no connection to the store is open across the fork
        const int reported =
            testsupport::LastStepBeforeKill(round, [&](const testsupport::ReportStep& report) {
                // The instance is created inside the callback, so its connection belongs to the
                // process that will be killed.
                UserDefault& s = UserDefault::instance();
                for (int i = next; i < next + 100000; ++i) {
                    s.setIntegerForKey("counter", i);
                    s.setStringForKey(Numbered('k', i % kKeys), Numbered('v', i));
                    s.setBoolForKey("odd", i % 2 == 1);
                    // The flush comes before the report, so each step that was reported must
                    // already be on disk.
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
        // The kill can fall between a flush and its report, in which case the file is one step
        // ahead. A lower counter would mean that a flushed value was lost.
        EXPECT_TRUE(counter == reported || counter == reported + 1) << counter << " after " << reported;
        // The flag and the counter are written by the same flush, so a parity that does not match
        // would reveal a half-applied one.
        EXPECT_EQ(store.getBoolForKey("odd"), counter % 2 == 1);
        for (int k = 0; k < kKeys; ++k) {
            // Steps back from the counter to the nearest number that leaves k when divided by 7.
            // With counter 10 and k 5 the remainder is 5, so v5 was the last value written. With
            // counter 2 and k 5 the C++ remainder is -3; adding 7 makes it 4 and gives -2, meaning
            // that the key has not been written yet and reads as empty.
            int last = counter - ((counter - k) % kKeys + kKeys) % kKeys; // latest iteration that wrote k
            EXPECT_EQ(store.getStringForKey(Numbered('k', k)), last >= 0 ? Numbered('v', last) : "");
        }
        // Going on from the counter and not from the reported step leaves no gap or repeat in the
        // sequence, which the calculation above relies on across rounds.
        next = counter + 1;
    }
}

} // namespace
