#pragma once
// The recordings kept in a folder (the data folder's `replays/`; on the web the save's): the last 10 games
// and the 10 best by score, at most 5 MB in all; older ones are removed as a new one is kept. Each is
// written to a temporary file, synced and renamed over, so a crash never leaves a broken file in place.
#include "host/common/replay/ReplayCodec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host::replay {

struct LibraryEntry {
    std::string id; // the file's name without ".gfr"
    Summary summary;
    std::uintmax_t bytes = 0;
};

class ReplayLibrary {
public:
    static constexpr std::size_t kLast = 10, kBest = 10;
    static constexpr std::uintmax_t kMaxBytes = 5u << 20;

    explicit ReplayLibrary(std::string folder) : folder(std::move(folder)) {}
    const std::string& getFolder() const { return folder; }
    // Keeps it and removes what no longer belongs; its id, or empty with `error` set.
    std::string keep(const Recording& recording, std::string& error);
    // Every readable recording, best score first (the earlier game first on a tie).
    std::vector<LibraryEntry> best() const;
    // By id: DAMAGED with a reason for an unknown id too.
    Decoded load(const std::string& id, Recording& out) const;
    static bool isValidId(const std::string& id);
    std::string pathOf(const std::string& id) const { return folder + "/" + id + ".gfr"; }

private:
    std::vector<LibraryEntry> list() const;
    void prune(const std::string& keptId);

    std::string folder;
};

// The whole file, or false.
bool readFile(const std::string& path, std::string& bytes);
// Written beside it, synced and renamed over it.
bool writeFileSafely(const std::string& path, const std::string& bytes, std::string& error);
// "YYYY-MM-DD" in UTC.
std::string dateOf(std::int64_t time);

} // namespace host::replay
