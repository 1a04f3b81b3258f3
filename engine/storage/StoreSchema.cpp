#include "engine/storage/StoreSchema.h"

#include "engine/storage/SqlStatement.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace engine::storefile {

namespace {

// `pk` is the column's 1-based place in the primary key as SQLite reports it, 0 for a column
// outside the key.
struct Column {
    const char* name;
    bool mustBeNotNull;
    int pk;
};
// The order counts, since checkColumns compares by position. SQLite reports a TEXT PRIMARY KEY
// column as nullable unless NOT NULL is written out, so `key` does not require it; a table that
// does declare it passes too.
constexpr Column kColumns[] = {{"key", false, 1}, {"type", true, 0}, {"value", true, 0}};

bool same(const std::string& a, const char* b) {
    return sqlite3_stricmp(a.c_str(), b) == 0;
}

// The words of a statement outside quotes and comments, upper-cased: what SQLite reads as keywords.
std::vector<std::string> keywords(const std::string& sql) {
    std::vector<std::string> words;
    for (size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        // A doubled quote needs no case of its own: 'it''s' reads as two literals side by side and
        // both are skipped. For CREATE TABLE t(a DEFAULT 'CHECK') the result is CREATE, TABLE, T,
        // A, DEFAULT.
        const char* close = c == '\'' ? "'" : c == '"' ? "\"" : c == '`' ? "`" : c == '[' ? "]" : nullptr;
        if (close || sql.compare(i, 2, "--") == 0 || sql.compare(i, 2, "/*") == 0) {
            const char* end = close ? close : c == '-' ? "\n" : "*/";
            const size_t at = sql.find(end, i + (close ? 1 : 2));
            i = at == std::string::npos ? sql.size() : at + std::strlen(end);
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            std::string word;
            for (; i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_'); ++i)
                word += char(std::toupper(static_cast<unsigned char>(sql[i])));
            words.push_back(word);
        } else {
            ++i;
        }
    }
    return words;
}

bool isTrigger(const std::vector<std::string>& w) {
    // CREATE TRIGGER has its keyword at index 1, CREATE TEMP TRIGGER at index 2. The size test on
    // the next line comes before any indexing there, so an empty word list gives false.
    const size_t at = w.size() > 1 && (w[1] == "TEMP" || w[1] == "TEMPORARY") ? 2 : 1;
    return w.size() > at && w[0] == "CREATE" && w[at] == "TRIGGER";
}

bool isTableWithCheck(const std::vector<std::string>& w) {
    // This applies to any table in the file, not just user_default. A column quoted as "check"
    // does not count, because keywords() has already dropped quoted names.
    return w.size() > 1 && w[0] == "CREATE" && w[1] == "TABLE" &&
           std::find(w.begin(), w.end(), "CHECK") != w.end();
}

// What SQLite made of the schema, not the schema table's own columns, which a damaged file may hold
// as blobs that match nothing.
int checkEntry(sqlite3* db, bool& exists, std::string& problem) {
    int rc;
    Statement q(db,
                "SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = 'user_default' COLLATE "
                "NOCASE",
                rc);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(q.stmt);
    exists = rc == SQLITE_ROW;
    // No row means the table is absent, which is a normal answer; any other code is a real failure
    // and must not pass for a missing table.
    if (!exists) return rc == SQLITE_DONE ? SQLITE_OK : rc;
    if (const std::string type = q.text(0); type != "table") problem = "user_default is a " + type;
    return SQLITE_OK;
}

// Every statement of the schema as SQLite runs it: no trigger anywhere and no CHECK on a table; and no
// entry whose names are not text.
int checkStatements(sqlite3* db, std::string& problem) {
    int rc;
    Statement q(
        db, "SELECT typeof(type) || typeof(name) || typeof(tbl_name), CAST(sql AS TEXT) FROM sqlite_master",
        rc);
    if (rc != SQLITE_OK) return rc;
    // The step runs before `problem` is tested, so after a mismatch one more row is fetched and
    // the loop ends with SQLITE_ROW. That is why the return below treats SQLITE_ROW as success.
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW && problem.empty()) {
        const std::vector<std::string> words = keywords(q.text(1));
        // The three type names are joined, so an entry whose name is a blob gives "textblobtext"
        // and fails.
        if (q.text(0) != "texttexttext")
            problem = "a damaged entry in the schema";
        else if (isTrigger(words))
            problem = "a trigger";
        else if (isTableWithCheck(words))
            problem = "a CHECK constraint";
    }
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int checkColumns(sqlite3* db, std::string& problem) {
    int rc;
    Statement q(db, "SELECT name, type, \"notnull\", pk, hidden FROM pragma_table_xinfo('user_default')", rc);
    if (rc != SQLITE_OK) return rc;
    size_t n = 0;
    for (; (rc = sqlite3_step(q.stmt)) == SQLITE_ROW && problem.empty(); ++n) {
        // A fourth row would index past kColumns, so the loop leaves before the lookup.
        if (n >= std::size(kColumns)) {
            problem = "user_default has more than three columns";
            break;
        }
        const Column& want = kColumns[n];
        const std::string name = q.text(0), type = q.text(1);
        const bool notNull = sqlite3_column_int(q.stmt, 2) != 0;
        // Names and types compare without regard to case, so a column declared `text` passes. A
        // nonzero `hidden` marks a generated or hidden column, which a plain insert cannot fill.
        if (!same(name, want.name) || !same(type, "TEXT") || sqlite3_column_int(q.stmt, 3) != want.pk ||
            (want.mustBeNotNull && !notNull) || sqlite3_column_int(q.stmt, 4) != 0)
            problem = "user_default column " + std::to_string(n + 1) + " is " + name + " " + type;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    // Reached with n below three when the rows ran out early; an earlier mismatch keeps its own
    // message.
    if (problem.empty() && n < std::size(kColumns)) problem = "user_default has too few columns";
    return SQLITE_OK;
}

// Whether every key column of `index` is a plain column compared byte by byte.
int indexColumnsPlain(sqlite3* db, const std::string& index, bool& plain) {
    int rc;
    // The key = 1 filter leaves out the rowid that SQLite appends to an index; its negative cid
    // would make every ordinary index look like one on an expression.
    Statement q(db, "SELECT cid, coll FROM pragma_index_xinfo(?1) WHERE key = 1", rc);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text(q.stmt, 1, index.c_str(), -1, SQLITE_TRANSIENT);
    plain = true;
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW)
        if (sqlite3_column_int(q.stmt, 0) < 0 || !same(q.text(1), "BINARY")) plain = false;
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The key's own unique index, plain; other indexes neither unique, partial nor on expressions.
int checkIndexes(sqlite3* db, std::string& problem) {
    int rc;
    Statement q(db, "SELECT name, \"unique\", origin, partial FROM pragma_index_list('user_default')", rc);
    if (rc != SQLITE_OK) return rc;
    bool keyIndex = false;
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW && problem.empty()) {
        const std::string name = q.text(0);
        // SQLite gives the origin "pk" for a primary key, "u" for a UNIQUE constraint and "c" for
        // CREATE INDEX.
        const bool isKey = q.text(2) == "pk";
        bool plain = false;
        if (int irc = indexColumnsPlain(db, name, plain); irc != SQLITE_OK) return irc;
        // A key declared COLLATE NOCASE passes checkColumns and is caught here: with it, "Volume"
        // and "volume" would be one row, while the map in memory keeps two.
        if (isKey && !plain)
            problem = "user_default's key does not compare byte by byte";
        else if (!isKey && (sqlite3_column_int(q.stmt, 1) || sqlite3_column_int(q.stmt, 3) || !plain))
            problem = "user_default has the index " + name;
        keyIndex = keyIndex || isKey;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    if (problem.empty() && !keyIndex) problem = "user_default has no primary key";
    return SQLITE_OK;
}

} // namespace

int checkSchema(sqlite3* db, bool& exists, std::string& problem) {
    problem.clear();
    int rc = checkEntry(db, exists, problem);
    // A missing table returns SQLITE_OK with `exists` false and `problem` empty, leaving the
    // caller to create it.
    if (rc != SQLITE_OK || !exists || !problem.empty()) return rc;
    for (auto check : {checkStatements, checkColumns, checkIndexes})
        if ((rc = check(db, problem)) != SQLITE_OK || !problem.empty()) return rc;
    return SQLITE_OK;
}

} // namespace engine::storefile
