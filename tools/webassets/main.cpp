// webassets --from DIR --out DIR [--music-quality Q] [--effect-quality Q]
// The generated tree as the browser gets it: every file under the same name and folder, except that PVR
// textures hold PNG (the engine reads a texture by its contents) and the sounds and music are OGG Vorbis
// (NAME.ogg in place of NAME.wav; the web host's name table finds them). A sixth of the bytes to download.
#include "OggEncoder.h"
#include "PvrToPng.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

struct Qualities {
    int music = 1, effects = 3; // synthesised music stays clean at a low rate; effects have sharp attacks
};

std::vector<Job> plan(const fs::path& from, const fs::path& out, const Qualities& q) {
    std::vector<Job> jobs;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
        const fs::path relative = fs::relative(entry.path(), from);
        const std::string ext = entry.path().extension().string();
        const bool music = relative.parent_path().filename() == "music";
        if (ext == ".pvr")
            jobs.push_back({entry.path(), out / relative, Job::PNG});
        else if (ext == ".wav")
            jobs.push_back({entry.path(), (out / relative).replace_extension(".ogg"), Job::OGG,
                            music ? q.music : q.effects});
        else
            jobs.push_back({entry.path(), out / relative, Job::COPY});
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
        ok = webassets::pvrToPng(job.from, job.to, error);
        break;
    case Job::OGG:
        ok = webassets::encodeOgg(job.from, job.to, job.quality, error);
        break;
    }
    if (!ok) std::fprintf(stderr, "webassets: %s: %s\n", job.from.c_str(), error.c_str());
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
    std::fprintf(stderr, "usage: webassets --from DIR --out DIR [--music-quality Q] [--effect-quality Q]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    fs::path from, out;
    Qualities quality;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--from"))
            from = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--music-quality"))
            quality.music = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--effect-quality"))
            quality.effects = std::atoi(argv[i + 1]);
        else
            return usage();
    }
    if (argc % 2 == 0 || from.empty() || out.empty() || !fs::is_directory(from)) return usage();
    std::error_code ec;
    fs::remove_all(out, ec); // nothing left over from an older tree
    return runAll(plan(from, out, quality)) ? 0 : 1;
}
