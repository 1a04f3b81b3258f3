#pragma once
// Pictures decoded ahead of their use, each on a worker thread of its own: a start names the sheets and
// pictures it will load before it opens its window, and the caches take each one, on the main thread, when
// the game asks for it. A worker reads and decodes only (the file, and for a sheet its plist for the page's
// name); it touches no cache, no counter and no device, so what the game sees is what loading the file on
// the main thread gives: the same checks, the same refusals, the missing asset recorded by the cache that
// asked. A job is joined when it is taken or dropped, never left running (clear() at purge and at exit),
// and a fork of the process waits until no worker runs.
// Where there are no threads (the browser's build) nothing is prefetched and the caches load as before.
#include "engine/resources/ImageLoader.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

// An image file read and decoded: `ok` with the pixels, else loadImageFile's reason.
struct LoadedImage {
    bool ok = false;
    DecodedImage image;
    std::string error;
};

// A sheet's plist read (`read`, its bytes), and when it names a page, the page's resolved path and image.
struct LoadedSheet {
    bool read = false;
    std::vector<uint8_t> plist;
    std::string pagePath; // empty when the plist names no page
    LoadedImage page;
};

class ImagePrefetch {
public:
    static ImagePrefetch& instance();
    ImagePrefetch() = default;
    ~ImagePrefetch() { clear(); }
    ImagePrefetch(const ImagePrefetch&) = delete;
    ImagePrefetch& operator=(const ImagePrefetch&) = delete;

    // Starts loading an image or a sheet (with its page), by name, resolved now through FileUtils as the
    // caches will resolve it. A name already under way is not started again.
    void image(const std::string& name);
    void sheet(const std::string& plist);

    // The job for this resolved path, waited for and handed over; nothing when none was started for it.
    std::optional<LoadedImage> takeImage(const std::string& path);
    std::optional<LoadedSheet> takeSheet(const std::string& path);

    // Waits for every job and drops what nobody took.
    void clear();
    // Jobs started and not yet taken, and workers still at work (for tests).
    size_t pending() const { return images.size() + sheets.size(); }
    static int workersRunning();

private:
    // `result` is written by the worker alone and read only after the join.
    template <class Result> struct Job {
        std::thread worker;
        Result result;
    };
    template <class Result>
    static std::optional<Result> take(std::unordered_map<std::string, std::unique_ptr<Job<Result>>>& jobs,
                                      const std::string& path);

    std::unordered_map<std::string, std::unique_ptr<Job<LoadedImage>>> images;
    std::unordered_map<std::string, std::unique_ptr<Job<LoadedSheet>>> sheets;
};

} // namespace engine
