#include "host/desktop/ContentScale.h"

#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "host/desktop/Options.h"
#include "host/desktop/WindowPlacement.h"

#include <SDL.h>

namespace host {

namespace {

// The art is drawn for a frame 768 pixels high. From 1.25 times that (a frame of 960 pixels) the art at 2
// is shown at 0.63 of its drawing and up, which linear filtering keeps clean; below it the art at 1 is
// magnified by at most 1.25. Set from screenshots at 1280x720 to 3840x2160 compared side by side.
constexpr int kDesignHeight = 768;
constexpr double kLargerFrom = 1.25;

bool fixed = false; // --content-scale

int startFrameHeight(const Options& options) {
    if (options.headless) return options.height;
    WindowPlacement placement = loadWindowPlacement(options.width, options.height);
    if (options.sizeGiven) return options.height;
    SDL_DisplayMode mode;
    if (placement.fullscreen && SDL_GetDesktopDisplayMode(placement.display, &mode) == 0) return mode.h;
    return placement.height;
}

} // namespace

int ChooseContentScale(int frameHeight) {
    return frameHeight >= kLargerFrom * kDesignHeight ? 2 : 1;
}

void SetStartContentScale(const Options& options) {
    fixed = options.contentScale.has_value();
    const int scale = fixed ? *options.contentScale : ChooseContentScale(startFrameHeight(options));
    engine::TextureCache::instance().setContentScale(scale);
}

void FollowContentScale() {
    if (fixed) return;
    const int scale = ChooseContentScale(engine::Director::instance().getLetterbox().height);
    if (scale != engine::FileUtils::instance().getContentScale())
        engine::TextureCache::instance().setContentScale(scale);
}

} // namespace host
