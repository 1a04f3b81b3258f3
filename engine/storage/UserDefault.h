#pragma once
// Typed values under string keys, kept in memory and written to SQLite by `flush`: every key changed since
// the last flush goes out in one transaction, so a flushed value survives a crash or power loss. The file
// has one table user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL) with type
// "bool", "int" or "string" and the value as text. A corrupt file (failing SQLite's integrity check, or
// with another table than that) is moved aside (one notice on stderr) and the store starts empty; one
// found corrupt by a flush is moved aside and every value written to a new one. An unwritable location
// keeps the store in memory (one notice); a flush that fails says so once and keeps the changes for the
// next flush.
#include <map>
#include <string>
#include <vector>

namespace engine {

class UserDefault {
public:
    enum class Type { Bool, Int, String };
    struct Value {
        Type type;
        std::string text; // "true"/"false", decimal, or the string
    };

    static UserDefault& instance();
    // Where the store lives; call before first use (the host does). Default: ./UserDefault.sqlite.
    // An open store is closed first, without flushing.
    static void setStoreFile(const std::string& path);
    static const std::string& getStoreFile();
    static void destroyInstance(); // closes the file (tests reopen with another path)
    // A store in memory only, holding `values`, stands in for the real one until `removeSandbox`, which
    // puts the real one back as it was: a watched game saves into it and nothing reaches the file.
    static void installSandbox(std::map<std::string, Value> values);
    static void removeSandbox();
    static bool isSandboxed();
    // The store in memory from the start, touching no file (a replay played from the command line).
    static void openInMemory();

    // A key stored with another type converts: an int reads as a bool by being non-zero and a bool as
    // an int as 1/0; a string reads as a bool when it is "true"/"1" or "false"/"0" and as an int when it is
    // a whole decimal number in range; every value reads as a string in its stored text. Anything else
    // gives the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void flush();

    const std::map<std::string, Value>& entries() const { return values; }
    bool isPersistent() const { return db != nullptr; }

    ~UserDefault();

private:
    explicit UserDefault(const std::string& path);
    explicit UserDefault(std::map<std::string, Value> values); // in memory, no file
    void open(); // opens, checks and reads the file (or falls back to memory)
    void set(const std::string& key, Type type, std::string text);
    int writeDirty(std::string& reason); // SQLite's result code
    bool replaceBrokenFile(const std::string& why);

    std::string path;
    void* db = nullptr; // sqlite3*
    std::map<std::string, Value> values;
    std::vector<std::string> dirty;
    bool saveFailing = false; // the last flush failed and said so
};

} // namespace engine
