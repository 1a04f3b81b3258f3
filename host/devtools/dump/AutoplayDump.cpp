// The autoplayer's taps in the state dump, while it drives the run.
#include "host/common/autoplay/AutoplayDriver.h"
#include "host/devtools/dump/GameSections.h"

namespace host {

namespace {

using autoplay::AutoplayDriver;
using autoplay::AutoplayStats;

} // namespace

void dump::Autoplay(nlohmann::json& root) {
    const AutoplayDriver* running = AutoplayDriver::Running();
    if (!running) return;
    const AutoplayStats& stats = running->Stats();
    nlohmann::json taps = nlohmann::json::object();
    for (int k = 1; k < autoplay::kTapKinds; ++k)
        taps[autoplay::TapName(autoplay::Tap(k))] = stats.taps[size_t(k)];
    root["autoplay"] = {{"taps", taps}, {"dropped", stats.dropped}};
}

} // namespace host
