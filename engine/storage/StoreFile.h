#pragma once
// The user-default store's SQLite file: opening with checks and durable settings, moving a corrupt file
// aside, writing rows in one transaction. Internal to UserDefault.
#include <string>
#include <vector>

struct sqlite3;

namespace engine::storefile {

struct Row {
    std::string key, type, value;
};

enum class OpenStatus {
    Ok,       // db is open, rows hold the table
    Corrupt,  // not a database, failed check, not our table or unreadable: db is closed, rows empty
    Unusable, // cannot be created or written: db is closed, rows hold whatever could be read
};

// Creates the parent directory and the table when missing. `reason` explains a status other than Ok.
OpenStatus open(const std::string& path, sqlite3*& db, std::vector<Row>& rows, std::string& reason);
// Renames the file and its -wal, -shm and -journal companions to path.corrupt-N (the first free N).
// Returns the new name, or an empty string (and `reason`) when the rename failed.
std::string moveAside(const std::string& path, std::string& reason);
// Inserts or replaces every row in one transaction; on failure nothing is written. SQLite's result code.
int write(sqlite3* db, const std::vector<Row>& rows, std::string& reason);
// Whether a result code says the file is damaged (rather than busy, full or unreadable).
bool isCorruption(int rc);

} // namespace engine::storefile
