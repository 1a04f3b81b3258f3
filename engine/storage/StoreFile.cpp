#include "engine/storage/StoreFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace engine::storefile {

namespace fs = std::filesystem;

namespace {

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql, int& rc) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

bool isCorruption(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

OpenStatus failure(sqlite3*& db, OpenStatus status, std::string& reason, const std::string& what) {
    reason = what + ": " + sqlite3_errmsg(db);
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

// "ok" from quick_check, or what it found.
int quickCheck(sqlite3* db, std::string& result) {
    int rc;
    Statement check(db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return rc;
    const unsigned char* text = sqlite3_column_text(check.stmt, 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
    // The findings fill several lines; the notice is one.
    std::replace(result.begin(), result.end(), '\n', ' ');
    if (result.size() > 160) result = result.substr(0, 160) + "...";
    return SQLITE_OK;
}

int tableExists(sqlite3* db, bool& exists) {
    int rc;
    Statement query(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'user_default'", rc);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(query.stmt);
    exists = rc == SQLITE_ROW;
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int readRows(sqlite3* db, std::vector<Row>& rows) {
    int rc;
    Statement query(db, "SELECT key, type, value FROM user_default", rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(query.stmt)) == SQLITE_ROW) {
        const unsigned char* cols[3];
        for (int i = 0; i < 3; ++i)
            cols[i] = sqlite3_column_text(query.stmt, i);
        if (!cols[0] || !cols[1] || !cols[2]) continue;
        rows.push_back(
            {std::string(reinterpret_cast<const char*>(cols[0]), size_t(sqlite3_column_bytes(query.stmt, 0))),
             reinterpret_cast<const char*>(cols[1]),
             std::string(reinterpret_cast<const char*>(cols[2]),
                         size_t(sqlite3_column_bytes(query.stmt, 2)))});
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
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

    std::string check;
    if (int rc = quickCheck(db, check); rc != SQLITE_OK)
        return failure(db, isCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Unusable, reason,
                       "check failed");
    if (check != "ok") {
        sqlite3_close(db);
        db = nullptr;
        reason = "integrity check: " + check;
        return OpenStatus::Corrupt;
    }
    bool exists = false;
    if (int rc = tableExists(db, exists); rc != SQLITE_OK)
        return failure(db, isCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Unusable, reason, "schema");
    // A table we cannot read as ours is as good as corrupt; a busy or unreadable file is not.
    if (int rc = exists ? readRows(db, rows) : SQLITE_OK; rc != SQLITE_OK) {
        const bool corrupt = isCorruption(rc) || (rc & 0xff) == SQLITE_ERROR;
        rows.clear();
        return failure(db, corrupt ? OpenStatus::Corrupt : OpenStatus::Unusable, reason, "cannot read table");
    }
    // WAL (or the default rollback journal where WAL is unavailable) with a full sync on every commit:
    // a commit that returned survives a crash or power loss.
    const char* setup = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                        "CREATE TABLE IF NOT EXISTS user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL,"
                        " value TEXT NOT NULL);";
    if (int rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return failure(db, isCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Unusable, reason,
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

bool write(sqlite3* db, const std::vector<Row>& rows, std::string& reason) {
    auto fail = [&](const char* what) {
        reason = std::string(what) + ": " + sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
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
    return true;
}

} // namespace engine::storefile
