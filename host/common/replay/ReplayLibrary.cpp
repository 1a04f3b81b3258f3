/*
 * Stores each game recording as one file in a folder and keeps that folder bounded. keep() encodes
 * a recording, writes it under an id made from its time, then prunes. list() reads the summaries
 * back from disk, and both best() and prune() work from its result, so the folder's contents are
 * the only state and nothing is cached between calls. An id becomes part of a path, which is why
 * load() checks it first.
 */
#include "host/common/replay/ReplayLibrary.h"

#include "Common/Trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace host::replay {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".gfr";

void traceRemoved(const std::string& id) {
    if (Trace::IsOn()) Trace::Emit("recording", nlohmann::ordered_json{{"what", "removed"}, {"id", id}});
}

void traceKept(const std::string& id, const Summary& s, std::size_t bytes) {
    if (!Trace::IsOn()) return;
    Trace::Emit("recording", nlohmann::ordered_json{{"what", "kept"},
                                                    {"id", id},
                                                    {"score", s.score},
                                                    {"wave", s.wave},
                                                    {"frames", s.frames},
                                                    {"bytes", bytes}});
}

// The id breaks a tie in time, so two games stamped in the same second still have a fixed order:
// "-2" comes ahead of the plain stamp.
bool newerFirst(const LibraryEntry& a, const LibraryEntry& b) {
    return a.summary.time != b.summary.time ? a.summary.time > b.summary.time : a.id > b.id;
}

bool betterFirst(const LibraryEntry& a, const LibraryEntry& b) {
    if (a.summary.score != b.summary.score) return a.summary.score > b.summary.score;
    return a.summary.time != b.summary.time ? a.summary.time < b.summary.time : a.id < b.id;
}

// Seconds since 1970 as UTC, by an strftime format.
std::string formatUtc(std::int64_t time, const char* format) {
    const std::time_t t = std::time_t(time);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

// The base of an id. Time 0 gives "19700101-000000", which passes isValidId.
std::string stamp(std::int64_t time) {
    return formatUtc(time, "%Y%m%d-%H%M%S");
}

// write() may take only part of the buffer, so this goes on from where it stopped. An interrupted
// call is repeated; another error, or a call that wrote nothing, ends it with false.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace

// An empty file gives true and empty bytes: inserting no characters marks only the string stream
// as failed, and the result looks at `in`.
bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return !in.bad();
}

bool writeFileSafely(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return error = temp + ": " + std::strerror(errno), false;
    // The data has to reach the disk before the rename, or a power loss could leave the final name
    // on a partial file.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close() may change errno, so the reason for a failed write or sync is saved before it. A
    // failed rename sets its own errno, which the message takes instead.
    const int savedErrno = errno;
    ::close(fd);
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        error = path + ": " + std::strerror(written ? errno : savedErrno);
        std::remove(temp.c_str());
        return false;
    }
    // The rename itself survives a power loss once the folder is synced.
    const int dir = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is not reported: the renamed file is already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string dateOf(std::int64_t time) {
    return formatUtc(time, "%Y-%m-%d");
}

// Between 1 and 64 ASCII letters, digits and "-". With no "/" or "." allowed, an id cannot name a
// file outside the folder.
bool ReplayLibrary::isValidId(const std::string& id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

std::string ReplayLibrary::keep(const Recording& rec, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string id = stamp(rec.summary.time);
    // A second game with the same time gets "-2", the next "-3", instead of replacing the first
    // one's file.
    for (int n = 2; fs::exists(pathOf(id), ec); ++n)
        id = stamp(rec.summary.time) + "-" + std::to_string(n);
    const std::string bytes = encode(rec);
    if (!writeFileSafely(pathOf(id), bytes, error)) return {};
    traceKept(id, rec.summary, bytes.size());
    // Pruning comes after the write, so a failed write costs none of the older recordings.
    prune(id);
    return id;
}

// Files that are not recordings of this build's (damaged, another version, a temporary file a crash left)
// are removed too: they could never be watched.
std::vector<LibraryEntry> ReplayLibrary::list() const {
    std::vector<LibraryEntry> entries;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code ec;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ec)) {
        const fs::path& p = file.path();
        if (p.extension() != kExtension || !isValidId(p.stem().string())) continue;
        std::string bytes;
        Recording rec;
        // Such a file is only skipped here; prune() is what deletes it.
        if (!readFile(p.string(), bytes) || decodeSummary(bytes, rec).status != DecodeStatus::OK) continue;
        entries.push_back({p.stem().string(), rec.summary, bytes.size()});
    }
    return entries;
}

std::vector<LibraryEntry> ReplayLibrary::best() const {
    std::vector<LibraryEntry> entries = list();
    std::sort(entries.begin(), entries.end(), betterFirst);
    return entries;
}

// Keeps the union of the newest kLast and the best kBest. With 25 recordings of which 4 are in
// both groups, 10 + 10 - 4 = 16 stay, before the size limit is applied.
void ReplayLibrary::prune(const std::string& keptId) {
    std::vector<LibraryEntry> entries = list();
    std::set<std::string> keepIds;
    std::sort(entries.begin(), entries.end(), newerFirst);
    for (std::size_t i = 0; i < entries.size() && i < kLast; ++i)
        keepIds.insert(entries[i].id);
    std::sort(entries.begin(), entries.end(), betterFirst);
    for (std::size_t i = 0; i < entries.size() && i < kBest; ++i)
        keepIds.insert(entries[i].id);
    // Over the size, the worst games go first; the one just kept stays.
    std::uintmax_t total = 0;
    for (const LibraryEntry& e : entries)
        if (keepIds.count(e.id)) total += e.bytes;
    // Walks from the worst score up and stops once the total fits: 5.6 MB with two worst games of
    // 0.4 MB goes to 5.2, then 4.8. erase() returns 0 for an entry already outside the set, so
    // bytes that were never counted are not subtracted.
    for (auto it = entries.rbegin(); it != entries.rend() && total > kMaxBytes; ++it)
        if (it->id != keptId && keepIds.erase(it->id)) total -= it->bytes;
    std::error_code ec;
    for (const LibraryEntry& e : entries)
        if (!keepIds.count(e.id) && fs::remove(pathOf(e.id), ec)) traceRemoved(e.id);
    // The second pass takes what list() skipped: leftover temporary files and undecodable
    // recordings. Files with other extensions, or with a name that is no valid id, stay.
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ec)) {
        const fs::path& p = file.path();
        if (p.extension() == ".tmp" || (p.extension() == kExtension && !keepIds.count(p.stem().string()) &&
                                        isValidId(p.stem().string())))
            if (fs::remove(p, ec)) traceRemoved(p.stem().string());
    }
}

Decoded ReplayLibrary::load(const std::string& id, Recording& out) const {
    std::string bytes;
    if (!isValidId(id) || !readFile(pathOf(id), bytes)) return {DecodeStatus::DAMAGED, "no recording " + id};
    return decode(bytes, out);
}

} // namespace host::replay
