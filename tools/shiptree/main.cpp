// shiptree --from DIR --out DIR [--music-quality Q] [--effect-quality Q|wav] [--keep NAME]... [--leave-out
// DIR]... The generated tree as it ships, on the desktop and in the browser: every file under the same folder
// and name, except that PVR textures become PNG (NAME.png for NAME.pvr) and the music and sound effects OGG
// Vorbis (NAME.ogg for NAME.wav; `--effect-quality wav` keeps the effects as they are). A file named by
// `--keep` (its name, or its path in the tree: desktop/graphics/loading.pvr) is copied as it is; a folder
// named by `--leave-out` (the web's "graphics@2x") is not shipped. The engine's file lookup
// (engine/resources/FileUtils.cpp) finds a file the game asks for by its old name under its new one.
#include "OggEncoder.h"
#include "PvrToPng.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Job {
    fs::path from, to;
    enum { COPY, PNG, OGG } kind;
    int quality = 0;
};

constexpr int kKeepWav = -100;

struct Options {
    int music = 1, effects = 3;    // synthesised music stays clean at a low rate; effects have sharp attacks
    std::set<std::string> kept;    // file names copied as they are
    std::set<std::string> leftOut; // folder names not shipped
};

Job planFile(const fs::path& file, const fs::path& relative, const fs::path& target, bool music,
             const Options& q) {
    const std::string ext = file.extension().string();
    if (q.kept.count(file.filename().string()) || q.kept.count(relative.string()))
        return {file, target, Job::COPY};
    if (ext == ".pvr") return {file, fs::path(target).replace_extension(".png"), Job::PNG};
    const int quality = music ? q.music : q.effects;
    if (ext == ".wav" && quality != kKeepWav)
        return {file, fs::path(target).replace_extension(".ogg"), Job::OGG, quality};
    return {file, target, Job::COPY};
}

std::vector<Job> plan(const fs::path& from, const fs::path& out, const Options& q) {
    std::vector<Job> jobs;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
        const fs::path relative = fs::relative(entry.path(), from);
        if (q.leftOut.count(relative.parent_path().filename().string())) continue;
        const bool music = relative.parent_path().filename() == "music";
        jobs.push_back(planFile(entry.path(), relative, out / relative, music, q));
    }
    return jobs;
}

bool run(const Job& job) {
    std::string error;
    std::error_code ec;
    fs::create_directories(job.to.parent_path(), ec);
    bool ok = false;
    switch (job.kind) {
    case Job::COPY:
        ok = fs::copy_file(job.from, job.to, fs::copy_options::overwrite_existing, ec);
        if (!ok) error = ec.message();
        break;
    case Job::PNG:
        ok = shiptree::pvrToPng(job.from, job.to, error);
        break;
    case Job::OGG:
        ok = shiptree::encodeOgg(job.from, job.to, job.quality, error);
        break;
    }
    if (!ok) std::fprintf(stderr, "shiptree: %s: %s\n", job.from.c_str(), error.c_str());
    return ok;
}

// The encoder and the PNG writer are both single-threaded: one job per core.
bool runAll(const std::vector<Job>& jobs) {
    std::vector<char> ok(jobs.size(), 0);
    std::vector<std::thread> workers;
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned w = 0; w < count; ++w)
        workers.emplace_back([&, w] {
            for (size_t i = w; i < jobs.size(); i += count)
                ok[i] = run(jobs[i]);
        });
    for (std::thread& t : workers)
        t.join();
    for (char o : ok)
        if (!o) return false;
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: shiptree --from DIR --out DIR [--music-quality Q] [--effect-quality Q|wav] "
                         "[--keep NAME]... [--leave-out DIR]...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    fs::path from, out;
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--from"))
            from = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--music-quality"))
            options.music = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--effect-quality"))
            options.effects = std::strcmp(argv[i + 1], "wav") ? std::atoi(argv[i + 1]) : kKeepWav;
        else if (!std::strcmp(argv[i], "--keep"))
            options.kept.insert(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--leave-out"))
            options.leftOut.insert(argv[i + 1]);
        else
            return usage();
    }
    if (argc % 2 == 0 || from.empty() || out.empty() || !fs::is_directory(from)) return usage();
    std::error_code ec;
    fs::remove_all(out, ec); // nothing left over from an older tree
    return runAll(plan(from, out, options)) ? 0 : 1;
}
