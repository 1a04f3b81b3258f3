#pragma once
// Every failed file or frame lookup, so that tests can assert that none happened.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AssetLog {
public:
    static void recordMissing(const std::string& name); // stderr once per name
    // The same, for a file that is there but refused: the one line says why (`reason` names the file).
    static void recordMissing(const std::string& name, const std::string& reason);
    static const std::vector<std::string>& missing(); // each name once, in order of first miss
    static size_t missCount();                        // every miss, repeats included
    static void reset();

    // `text` fit for one line of a message: control bytes become '?', and past `maxLength` it is cut.
    static std::string printable(const std::string& text, size_t maxLength = 200);
};

} // namespace engine
