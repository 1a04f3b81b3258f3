#include "engine/resources/ImagePrefetch.h"

#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"

#include <pthread.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <utility>

namespace engine {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

LoadedImage loadImage(const std::string& path) {
    LoadedImage loaded;
    loaded.ok = loadImageFile(path, loaded.image, loaded.error);
    return loaded;
}

// `files` is the main thread's FileUtils as it was when the job began: the worker reads its own copy.
LoadedSheet loadSheet(const FileUtils& files, const std::string& path) {
    LoadedSheet sheet;
    sheet.read = files.readFile(path, sheet.plist);
    if (!sheet.read) return sheet;
    const std::string page = SpriteFrameCache::pageFileOf(path, sheet.plist);
    if (page.empty()) return sheet; // the main thread says what is wrong with the sheet
    sheet.pagePath = files.fullPathForFilename(page);
    sheet.page = loadImage(sheet.pagePath);
    return sheet;
}

// A fork while a worker runs copies a process in which the worker may hold the allocator's lock, and a
// child that allocates before it execs then waits for ever: glibc's malloc guards its fork, ASan's (GCC 12)
// does not, and D-Bus forks to launch a session bus where there is none. So a fork waits for the workers.
struct Workers {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};

Workers& workers() {
    static Workers w;
    return w;
}

void waitForWorkers() {
    std::unique_lock<std::mutex> lock(workers().mutex);
    workers().idle.wait(lock, [] { return workers().running == 0; });
}

void workerStarts() {
    static const bool guarded = pthread_atfork(waitForWorkers, nullptr, nullptr) == 0;
    (void)guarded;
    const std::lock_guard<std::mutex> lock(workers().mutex);
    ++workers().running;
}

void workerEnds() {
    {
        const std::lock_guard<std::mutex> lock(workers().mutex);
        --workers().running;
    }
    workers().idle.notify_all();
}

// A worker, or false when none could be started (the job is then simply not prefetched).
template <class Job, class Work> bool start(Job& job, Work work) {
    workerStarts();
    try {
        job.worker = std::thread([&job, work = std::move(work)] {
            job.result = work();
            workerEnds();
        });
        return true;
    } catch (const std::system_error& e) {
        workerEnds();
        std::fprintf(stderr, "prefetch: no worker thread (%s); loading on use\n", e.what());
        return false;
    }
}

} // namespace

int ImagePrefetch::workersRunning() {
    const std::lock_guard<std::mutex> lock(workers().mutex);
    return workers().running;
}

ImagePrefetch& ImagePrefetch::instance() {
    static ImagePrefetch prefetch;
    return prefetch;
}

void ImagePrefetch::image(const std::string& name) {
    if (!kThreads) return;
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    if (images.count(path)) return;
    auto job = std::make_unique<Job<LoadedImage>>();
    if (start(*job, [path] { return loadImage(path); })) images.emplace(path, std::move(job));
}

void ImagePrefetch::sheet(const std::string& plist) {
    if (!kThreads) return;
    const std::string path = FileUtils::instance().fullPathForFilename(plist);
    if (sheets.count(path)) return;
    auto job = std::make_unique<Job<LoadedSheet>>();
    if (start(*job, [files = FileUtils::instance(), path] { return loadSheet(files, path); }))
        sheets.emplace(path, std::move(job));
}

template <class Result>
std::optional<Result> ImagePrefetch::take(std::unordered_map<std::string, std::unique_ptr<Job<Result>>>& jobs,
                                          const std::string& path) {
    auto it = jobs.find(path);
    if (it == jobs.end()) return std::nullopt;
    std::unique_ptr<Job<Result>> job = std::move(it->second);
    jobs.erase(it);
    job->worker.join();
    return std::move(job->result);
}

std::optional<LoadedImage> ImagePrefetch::takeImage(const std::string& path) {
    return images.empty() ? std::nullopt : take(images, path);
}

std::optional<LoadedSheet> ImagePrefetch::takeSheet(const std::string& path) {
    return sheets.empty() ? std::nullopt : take(sheets, path);
}

void ImagePrefetch::clear() {
    for (auto& [path, job] : images)
        job->worker.join();
    for (auto& [path, job] : sheets)
        job->worker.join();
    images.clear();
    sheets.clear();
}

} // namespace engine
