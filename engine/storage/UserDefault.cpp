/*
 * Answers reads from a map in memory; SQLite is read when the store opens and written on flush. A
 * setter changes the map and queues the key in `dirty`; flush turns the queued keys into rows with
 * their current values and empties the queue once they are written or there is no file to write
 * to. A null `db` marks a store without a file, which otherwise works the same. The static
 * functions decide which store instance() returns, and a sandbox leaves the real one open behind
 * it.
 */
#include "engine/storage/UserDefault.h"

#include "engine/storage/StoreFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace engine {

namespace {

UserDefault* s_instance = nullptr;
UserDefault* s_real = nullptr; // set while a sandbox stands in

std::string& storeFile() {
    static std::string path = "UserDefault.sqlite";
    return path;
}

const char* typeName(UserDefault::Type type) {
    switch (type) {
    case UserDefault::Type::Bool:
        return "bool";
    case UserDefault::Type::Int:
        return "int";
    case UserDefault::Type::String:
        return "string";
    }
    return "string";
}

bool typeFromName(const std::string& name, UserDefault::Type& type) {
    for (UserDefault::Type t : {UserDefault::Type::Bool, UserDefault::Type::Int, UserDefault::Type::String})
        if (name == typeName(t)) {
            type = t;
            return true;
        }
    return false;
}

// The whole text must be a number that fits: "12px" stops before the end, and "3000000000"
// overflows a 32-bit int. `out` may have been written even when the result is false, as with
// "12px".
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Texts a bool accepts: its own "true"/"false" and, from an edited file or another type, "1"/"0".
bool parseBool(const std::string& text, bool& out) {
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

} // namespace

UserDefault& UserDefault::instance() {
    if (!s_instance) s_instance = new UserDefault(storeFile());
    return *s_instance;
}

void UserDefault::setStoreFile(const std::string& path) {
    destroyInstance();
    storeFile() = path;
}

const std::string& UserDefault::getStoreFile() {
    return storeFile();
}

void UserDefault::destroyInstance() {
    removeSandbox();
    delete s_instance;
    s_instance = nullptr;
}

void UserDefault::installSandbox(std::map<std::string, Value> values) {
    // instance() opens the real store if nothing has yet. With a sandbox already in place s_real
    // is kept, so a second sandbox replaces the first and is not taken for the real store.
    if (!s_real) s_real = &instance();
    if (s_instance != s_real) delete s_instance;
    s_instance = new UserDefault(std::move(values));
}

void UserDefault::removeSandbox() {
    if (!s_real) return;
    delete s_instance;
    s_instance = s_real;
    s_real = nullptr;
}

void UserDefault::openInMemory() {
    destroyInstance();
    // With s_instance set, instance() has no reason to open the file, and s_real stays null, so
    // this does not count as a sandbox.
    s_instance = new UserDefault(std::map<std::string, Value>{});
}

bool UserDefault::isSandboxed() {
    return s_real != nullptr;
}

UserDefault::UserDefault(const std::string& p) : path(p) {
    open();
}

UserDefault::UserDefault(std::map<std::string, Value> v) : values(std::move(v)) {}

UserDefault::~UserDefault() {
    // Changes not yet flushed are dropped here. An in-memory store passes null, which SQLite
    // accepts as a no-op.
    sqlite3_close(static_cast<sqlite3*>(db));
}

void UserDefault::open() {
    sqlite3* handle = nullptr;
    std::vector<storefile::Row> rows;
    std::string reason;
    storefile::OpenStatus status = storefile::open(path, handle, rows, reason);
    if (status == storefile::OpenStatus::Corrupt) {
        std::string moveError;
        const std::string aside = storefile::moveAside(path, moveError);
        if (aside.empty()) {
            std::fprintf(stderr,
                         "UserDefault: %s is corrupt (%s) and cannot be moved aside (%s); keeping settings "
                         "in memory\n",
                         path.c_str(), reason.c_str(), moveError.c_str());
            return;
        }
        std::fprintf(stderr, "UserDefault: %s is corrupt (%s); moved aside to %s, starting empty\n",
                     path.c_str(), reason.c_str(), aside.c_str());
        // One retry on the name that is now free; if this fails too, it is reported below rather
        // than moved aside again.
        status = storefile::open(path, handle, rows, reason);
    }
    if (status != storefile::OpenStatus::Ok)
        std::fprintf(stderr, "UserDefault: cannot use %s (%s); keeping settings in memory\n", path.c_str(),
                     reason.c_str());
    db = handle;
    // An unusable file may still have yielded rows, so they are loaded even when saving is
    // impossible. They bypass set() and so do not count as changed.
    for (storefile::Row& row : rows) {
        Type type;
        if (typeFromName(row.type, type)) values[row.key] = Value{type, std::move(row.value)};
    }
}

void UserDefault::set(const std::string& key, Type type, std::string text) {
    auto it = values.find(key);
    if (it != values.end() && it->second.type == type && it->second.text == text) return;
    values[key] = Value{type, std::move(text)};
    // A key is queued once however often it changes: setting 3, then 5, then 3 again leaves one
    // entry, and the flush writes the 3.
    if (std::find(dirty.begin(), dirty.end(), key) == dirty.end()) dirty.push_back(key);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, Type::Bool, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, Type::Int, std::to_string(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Type::String, value);
}

bool UserDefault::hasKey(const std::string& key) const {
    return values.count(key) != 0;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values.find(key);
    bool result;
    if (it == values.end()) return defaultValue;
    // Bool and string texts go through parseBool, which would reject an integer such as 7; here it
    // is non-zero and reads as true.
    if (it->second.type == Type::Int) {
        int n;
        return parseInt(it->second.text, n) ? n != 0 : defaultValue;
    }
    return parseBool(it->second.text, result) ? result : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (it->second.type == Type::Bool) {
        bool b;
        return parseBool(it->second.text, b) ? int(b) : defaultValue;
    }
    int n;
    return parseInt(it->second.text, n) ? n : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second.text;
}

int UserDefault::writeDirty(std::string& reason) {
    std::vector<storefile::Row> rows;
    rows.reserve(dirty.size());
    for (const std::string& key : dirty) {
        // at() finds every queued key: set() stores the value before queuing it, and no method
        // erases from the map.
        const Value& v = values.at(key);
        rows.push_back({key, typeName(v.type), v.text});
    }
    return storefile::write(static_cast<sqlite3*>(db), rows, reason);
}

// The file broke while the game ran. Everything it held is in memory, so it goes aside and a new file
// gets every value; false (and the store kept in memory) when that cannot be done.
bool UserDefault::replaceBrokenFile(const std::string& why) {
    // Closed before the rename so that the connection does not keep hold of the old file; with
    // `db` null, a failure below leaves a store that works from memory.
    sqlite3_close(static_cast<sqlite3*>(db));
    db = nullptr;
    std::string error;
    const std::string aside = storefile::moveAside(path, error);
    sqlite3* handle = nullptr;
    std::vector<storefile::Row> rows;
    if (aside.empty() || storefile::open(path, handle, rows, error) != storefile::OpenStatus::Ok) {
        std::fprintf(
            stderr,
            "UserDefault: %s became corrupt (%s) and cannot be replaced (%s); keeping settings in memory\n",
            path.c_str(), why.c_str(), error.c_str());
        return false;
    }
    db = handle;
    std::fprintf(stderr, "UserDefault: %s became corrupt (%s); moved aside to %s, saving every value anew\n",
                 path.c_str(), why.c_str(), aside.c_str());
    // The new file is empty, so unchanged keys must be queued too; the caller does the writing.
    dirty.clear();
    for (const auto& [key, value] : values)
        dirty.push_back(key);
    return true;
}

void UserDefault::flush() {
    if (dirty.empty()) return;
    if (!db) {
        dirty.clear(); // nowhere to write; the values stay in memory
        return;
    }
    std::string reason;
    int rc = writeDirty(reason);
    if (storefile::isCorruption(rc)) {
        if (!replaceBrokenFile(reason)) {
            dirty.clear();
            return;
        }
        // Now with every value queued. A failure here is not repaired again in this flush but
        // reported below like an ordinary one.
        rc = writeDirty(reason);
    }
    if (rc == SQLITE_OK) {
        dirty.clear();
        if (saveFailing) std::fprintf(stderr, "UserDefault: saving to %s works again\n", path.c_str());
        saveFailing = false;
        return;
    }
    // Once per run of failures, not at every save; the changed values wait in memory for the next one.
    if (!saveFailing)
        std::fprintf(stderr,
                     "UserDefault: saving to %s failed (%s); keeping the changes and retrying at each save\n",
                     path.c_str(), reason.c_str());
    saveFailing = true;
}

} // namespace engine
