/*
 * Ties a prepared SQLite statement to a scope; callers check rc before stepping.
 */
#pragma once
// A prepared statement that finalizes itself. Internal to the store.
#include <sqlite3.h>

#include <string>

namespace engine::storefile {

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql, int& rc) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    // Finalizing null is a no-op, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    std::string text(int column) const {
        const unsigned char* t = sqlite3_column_text(stmt, column);
        // The explicit length keeps embedded zero bytes; SQL NULL becomes an empty string.
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(stmt, column)))
                 : std::string();
    }
};

} // namespace engine::storefile
