#include "engine/storage/StoreFile.h"

#include "engine/storage/SqlStatement.h"
#include "engine/storage/StoreSchema.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace engine::storefile {

namespace fs = std::filesystem;

namespace {

// The notices are one line each, but SQLite's findings fill several and its messages quote names out of
// the file, which may hold any byte.
std::string oneLine(std::string text) {
    for (char& c : text)
        if ((unsigned char)c < 0x20 || c == 0x7f) c = c == '\n' ? ' ' : '?';
    if (text.size() > 160) text = text.substr(0, 160) + "...";
    return text;
}

OpenStatus failure(sqlite3*& db, OpenStatus status, std::string& reason, const std::string& what) {
    reason = oneLine(what + ": " + sqlite3_errmsg(db));
    sqlite3_close(db);
    db = nullptr;
    return status;
}

// Makes a rename or a new file's directory entry durable too.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "ok" from the full integrity check, or what it found. The quick check misses an index that disagrees
// with its table, after which every write may fail; the full one costs 0.06 ms more on a 62-key store.
int integrityCheck(sqlite3* db, std::string& result) {
    int rc;
    Statement check(db, "PRAGMA integrity_check", rc);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return rc;
    const unsigned char* text = sqlite3_column_text(check.stmt, 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
    return SQLITE_OK;
}

int readRows(sqlite3* db, std::vector<Row>& rows) {
    int rc;
    Statement query(db, "SELECT key, type, value FROM user_default", rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(query.stmt)) == SQLITE_ROW) {
        bool null = false;
        for (int i = 0; i < 3; ++i)
            null = null || sqlite3_column_type(query.stmt, i) == SQLITE_NULL;
        if (!null) rows.push_back({query.text(0), query.text(1), query.text(2)});
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

bool isCorruption(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

namespace {

OpenStatus corruptOrUnusable(int rc) {
    return isCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Unusable;
}

// Ok when the file passes SQLite's integrity check, takes writes where the system allows them and has our
// table or none; `exists` says which.
OpenStatus checkFile(sqlite3* db, const std::string& path, bool& exists, std::string& reason) {
    std::string check;
    if (int rc = integrityCheck(db, check); rc != SQLITE_OK) {
        reason = std::string("check failed: ") + sqlite3_errmsg(db);
        // A plain error is a header or schema SQLite cannot make sense of ("unsupported file format").
        return (rc & 0xff) == SQLITE_ERROR ? OpenStatus::Corrupt : corruptOrUnusable(rc);
    }
    if (check != "ok") {
        reason = "integrity check: " + check;
        return OpenStatus::Corrupt;
    }
    // A header from a format SQLite may read but not write: every flush would fail.
    if (sqlite3_db_readonly(db, "main") == 1 && ::access(path.c_str(), W_OK) == 0) {
        reason = "a file format this SQLite can only read";
        return OpenStatus::Corrupt;
    }
    if (int rc = checkSchema(db, exists, reason); rc != SQLITE_OK) {
        reason = std::string("schema: ") + sqlite3_errmsg(db);
        return corruptOrUnusable(rc);
    }
    return reason.empty() ? OpenStatus::Ok : OpenStatus::Corrupt;
}

// WAL (or the default rollback journal where WAL is unavailable) with a full sync on every commit: a
// commit that returned survives a crash or power loss.
int setUp(sqlite3* db) {
    return sqlite3_exec(db,
                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                        "CREATE TABLE IF NOT EXISTS user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL,"
                        " value TEXT NOT NULL);",
                        nullptr, nullptr, nullptr);
}

} // namespace

OpenStatus open(const std::string& path, sqlite3*& db, std::vector<Row>& rows, std::string& reason) {
    db = nullptr;
    rows.clear();
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty() && !fs::is_directory(parent, ec) && !fs::create_directories(parent, ec)) {
        reason = "cannot create " + parent.string() + ": " + ec.message();
        return OpenStatus::Unusable;
    }
    const bool existed = fs::exists(path, ec);
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return failure(db, OpenStatus::Unusable, reason, "cannot open");
    sqlite3_busy_timeout(db, 2000);

    bool exists = false;
    if (OpenStatus status = checkFile(db, path, exists, reason); status != OpenStatus::Ok) {
        reason = oneLine(reason);
        sqlite3_close(db);
        db = nullptr;
        return status;
    }
    // A table we cannot read as ours is as good as corrupt; a busy or unreadable file is not.
    if (int rc = exists ? readRows(db, rows) : SQLITE_OK; rc != SQLITE_OK) {
        rows.clear();
        return failure(db, (rc & 0xff) == SQLITE_ERROR ? OpenStatus::Corrupt : corruptOrUnusable(rc), reason,
                       "cannot read table");
    }
    if (sqlite3_db_readonly(db, "main") == 1) { // write-protected: read, but keep the values in memory
        reason = "the file is read-only";
        sqlite3_close(db);
        db = nullptr;
        return OpenStatus::Unusable;
    }
    // A plain error is a schema that will not take our table (a damaged entry holding its name).
    if (int rc = setUp(db); rc != SQLITE_OK)
        return failure(db, rc == SQLITE_ERROR ? OpenStatus::Corrupt : corruptOrUnusable(rc), reason,
                       "cannot write");
    if (!existed) syncDirectory(parent);
    return OpenStatus::Ok;
}

std::string moveAside(const std::string& path, std::string& reason) {
    std::error_code ec;
    std::string target;
    for (int n = 1; target.empty() || fs::exists(target, ec); ++n) {
        if (n > 9999) {
            reason = "no free name to move it to";
            return {};
        }
        target = path + ".corrupt-" + std::to_string(n);
    }
    fs::rename(path, target, ec);
    if (ec) {
        reason = "cannot rename: " + ec.message();
        return {};
    }
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (fs::exists(path + companion, ignored)) fs::rename(path + companion, target + companion, ignored);
    }
    syncDirectory(fs::path(path).parent_path());
    return target;
}

int write(sqlite3* db, const std::vector<Row>& rows, std::string& reason) {
    auto fail = [&](const char* what) {
        const int rc = sqlite3_extended_errcode(db);
        reason = oneLine(std::string(what) + ": " + sqlite3_errmsg(db));
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    };
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
    {
        int rc;
        Statement insert(db, "INSERT OR REPLACE INTO user_default(key, type, value) VALUES(?1, ?2, ?3)", rc);
        if (rc != SQLITE_OK) return fail("prepare");
        for (const Row& row : rows) {
            sqlite3_bind_text(insert.stmt, 1, row.key.data(), int(row.key.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert.stmt, 2, row.type.data(), int(row.type.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert.stmt, 3, row.value.data(), int(row.value.size()), SQLITE_STATIC);
            if (sqlite3_step(insert.stmt) != SQLITE_DONE) return fail("insert");
            sqlite3_reset(insert.stmt);
        }
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
    return SQLITE_OK;
}

} // namespace engine::storefile
