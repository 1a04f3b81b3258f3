/*
 * Checks a saved store in two ways: by reading its SQLite file directly, and by launching the game
 * on it and comparing what the game loaded. The direct read returns the rows as "type:value"
 * strings, and the launch check takes those same rows as its expected values, so the read comes
 * first. Both add their findings to the caller's problem list and carry on where they can, so one
 * pass may report several faults.
 */
#include "StoreChecks.h"

#include <sqlite3.h>

#include <cctype>
#include <functional>

namespace soak {

namespace {

constexpr const char* kStoreFile = "UserDefault.sqlite";

// Each row of `sql` as its columns' text.
bool Query(sqlite3* db, const char* sql, const std::function<void(const std::vector<std::string>&)>& row) {
    // False means the statement did not compile or stepping ended in an error. In the second case
    // the callback has already had the rows before the error, so a caller may hold a partial
    // result.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string> columns;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            // SQLite gives a null pointer for an SQL NULL, which std::string cannot be built from.
            columns.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        row(columns);
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

bool IsDecimal(const std::string& text) {
    // The comparison gives 1 for a leading minus and 0 otherwise, so the digits start after the
    // sign. For "-" the index then equals the length, as it does for empty text, and both are
    // refused.
    size_t i = !text.empty() && text[0] == '-';
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

void CheckColumns(sqlite3* db, Problems& problems) {
    std::vector<std::string> columns;
    Query(db, "PRAGMA table_info(user_default)", [&](const std::vector<std::string>& c) {
        // name, type, not null, primary key
        columns.push_back(c[1] + " " + c[2] + (c[3] == "1" ? " not null" : "") + (c[5] != "0" ? " key" : ""));
    });
    // Order counts as well as content, since the vectors are compared whole.
    const std::vector<std::string> expected = {"key TEXT key", "type TEXT not null", "value TEXT not null"};
    if (columns != expected) {
        std::string found;
        for (const std::string& c : columns)
            found += "[" + c + "]";
        problems.push_back("the store's table has the columns " + found);
    }
}

void CheckRow(const std::vector<std::string>& row, StoreRows& rows, Problems& problems) {
    const std::string &key = row[0], &type = row[1], &value = row[2];
    const bool valid = type == "bool"  ? value == "true" || value == "false"
                       : type == "int" ? IsDecimal(value)
                                       : type == "string";
    if (!valid) problems.push_back("the store's " + key + " is " + type + " '" + value + "'");
    // Stored even when invalid, so later readers must check an int's text again before converting
    // it.
    rows[key] = type + ":" + value;
}

std::string LowerFirst(std::string key) {
    if (!key.empty()) key[0] = char(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}

// The value the game read for a store key: the progress record's field of the same name, or an entry of
// the unlock lists ("StageUnlocked2"); null for a key it does not show, or the always open first stage
// and track.
const json* ReadBack(const json& progress, const std::string& key) {
    // "StageUnlocked2" passes the prefix test, leaves "2" as the index and looks in
    // "stageUnlocked". A key with no number after the prefix falls through to the plain field
    // lookup below.
    for (const std::string list : {"StageUnlocked", "MusicUnlocked"}) {
        if (key.rfind(list, 0) != 0 || !IsDecimal(key.substr(list.size()))) continue;
        const auto flags = progress.find(LowerFirst(list));
        const size_t index = std::stoul(key.substr(list.size()));
        return flags != progress.end() && index > 0 && index < flags->size() ? &(*flags)[index] : nullptr;
    }
    const auto field = progress.find(LowerFirst(key));
    return field != progress.end() ? &*field : nullptr;
}

void CompareProgress(const json& progress, const StoreRows& rows, Problems& problems) {
    for (const auto& [key, typed] : rows) {
        // Splits at the first colon, so a value may itself contain colons.
        const size_t colon = typed.find(':');
        const std::string type = typed.substr(0, colon), value = typed.substr(colon + 1);
        // Skipping a malformed int keeps std::stoll from throwing on it; CheckRow has already
        // reported it.
        if (type == "string" || (type == "int" && !IsDecimal(value))) continue;
        const json stored = type == "int" ? json(std::stoll(value)) : json(value == "true");
        const json* read = ReadBack(progress, key);
        if (read && *read != stored)
            problems.push_back("the game reads " + key + " as " + read->dump() + ", the store has " + value);
    }
}

} // namespace

StoreRows CheckStoreFile(const fs::path& dataDir, Problems& problems) {
    StoreRows rows;
    const fs::path file = dataDir / kStoreFile;
    // No file is not a problem here; the caller sees only empty rows.
    if (!fs::exists(file)) return rows;
    sqlite3* db = nullptr;
    // Read-write as the game opens it: a write-ahead log left by a kill is taken in.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problems.push_back("SQLite cannot open " + file.string() + ": " + sqlite3_errmsg(db));
        // SQLite usually hands back a connection even when opening fails. It must still be closed,
        // but only after its error message has been read.
        sqlite3_close(db);
        return rows;
    }
    // A sound database answers with the single row "ok"; otherwise the fault rows are joined into
    // one message.
    std::string integrity;
    if (!Query(db, "PRAGMA integrity_check", [&](const std::vector<std::string>& c) { integrity += c[0]; }))
        integrity = std::string("no answer: ") + sqlite3_errmsg(db);
    if (integrity != "ok") problems.push_back("integrity check of the store: " + integrity);
    CheckColumns(db, problems);
    if (!Query(db, "SELECT key, type, value FROM user_default",
               [&](const std::vector<std::string>& row) { CheckRow(row, rows, problems); }))
        problems.push_back(std::string("the store's rows cannot be read: ") + sqlite3_errmsg(db));
    sqlite3_close(db);
    return rows;
}

void CheckStoreOpens(const fs::path& dataDir, const fs::path& files, const StoreRows& rows,
                     Problems& problems) {
    // Without this row the game is not launched at all.
    if (!rows.count("ImpSC")) {
        problems.push_back("the store has no progress hash");
        return;
    }
    // Three frames with seed 1 and no input script. It runs on the given folder itself, not on a
    // copy.
    GameRun reopen{dataDir, files, "reopen", 3, 1, {}, {}};
    const Outcome run = Play(reopen);
    CheckCleanEnd(run, problems);
    if (run.log.find("UserDefault:") != std::string::npos)
        problems.push_back("the store was not taken as it is: " +
                           run.log.substr(run.log.find("UserDefault:"), 200));
    bool accepted = false;
    for (const json& e : run.trace)
        accepted = accepted || (e.value("event", "") == "save" && e.value("reason", "") == "init");
    if (!accepted) problems.push_back("the game did not take the progress hash: no \"init\" save at launch");
    if (run.dump.is_object())
        CompareProgress(run.dump.value("manager", json::object()).value("progress", json::object()), rows,
                        problems);
    else
        problems.push_back("no state dump from the launch on the store");
}

} // namespace soak
