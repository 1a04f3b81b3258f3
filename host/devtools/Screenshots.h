#pragma once
// The frames a run captures (--screenshot FRAME:FILE.png) and the saving of them.
#include <string>
#include <vector>

struct SDL_Renderer;

namespace host {

struct ScreenshotRequest {
    unsigned long frame;
    std::string path;
};

class Screenshots {
public:
    explicit Screenshots(std::vector<ScreenshotRequest> requests) : requests(std::move(requests)) {}
    bool wants(unsigned long frame) const;
    // Saves every file asked for at `frame` from what `renderer` holds; false if one failed.
    bool take(unsigned long frame, SDL_Renderer* renderer);
    // Complains about the frames a run ended before (it quit first); false if there were any, which fails
    // the run as a picture that could not be written does.
    bool reportMissed(unsigned long framesRun) const;

private:
    std::vector<ScreenshotRequest> requests;
};

} // namespace host
