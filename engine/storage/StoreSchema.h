#pragma once
// Whether the store's table is exactly user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT
// NOT NULL). A view, a REAL column, a missing key, a case-blind key, a trigger, a CHECK, a unique index of
// someone else's or a damaged schema entry loses or refuses values without an error, so such a file counts
// as corrupt.
// Internal to the store.
#include <string>

struct sqlite3;

namespace engine::storefile {

// SQLite's result code; with SQLITE_OK, `exists` says whether the table is there and `problem`, when not
// empty, how it differs from ours.
int checkSchema(sqlite3* db, bool& exists, std::string& problem);

} // namespace engine::storefile
