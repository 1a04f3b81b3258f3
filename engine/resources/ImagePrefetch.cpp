#include "engine/resources/ImagePrefetch.h"

#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"

#include <cstdio>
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

// A worker, or false when none could be started (the job is then simply not prefetched).
template <class Job, class Work> bool start(Job& job, Work work) {
    try {
        job.worker = std::thread([&job, work = std::move(work)] { job.result = work(); });
        return true;
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "prefetch: no worker thread (%s); loading on use\n", e.what());
        return false;
    }
}

} // namespace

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
