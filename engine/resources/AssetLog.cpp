/*
 * Keeps one tally for the whole program: every miss is counted, but a name is listed and printed
 * only the first time after start or reset.
 */
#include "engine/resources/AssetLog.h"

#include <cstdio>
#include <unordered_set>

namespace engine {

namespace {
struct MissLog {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    size_t count = 0;
};

MissLog& log() {
    static MissLog instance;
    return instance;
}
} // namespace

void AssetLog::recordMissing(const std::string& name) {
    recordMissing(name, "");
}

void AssetLog::recordMissing(const std::string& name, const std::string& reason) {
    MissLog& l = log();
    ++l.count;
    // Recording a, b, a gives a count of 3 and the names a, b; the reason given with a repeat is
    // dropped.
    if (!l.seen.insert(name).second) return;
    l.names.push_back(name);
    if (reason.empty())
        std::fprintf(stderr, "missing asset: %s\n", printable(name).c_str());
    else
        std::fprintf(stderr, "missing asset: %s (%s)\n", printable(name).c_str(),
                     printable(reason, 400).c_str());
}

const std::vector<std::string>& AssetLog::missing() {
    return log().names;
}

size_t AssetLog::missCount() {
    return log().count;
}

std::string AssetLog::printable(const std::string& text, size_t maxLength) {
    std::string out = text.substr(0, maxLength);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (text.size() > maxLength) out += "...";
    return out;
}

void AssetLog::reset() {
    MissLog& l = log();
    l.names.clear();
    l.seen.clear();
    l.count = 0;
}

} // namespace engine
