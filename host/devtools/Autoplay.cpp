/*
 * Holds the process's one autoplay driver in a function-local static, empty until set, and builds
 * the driver that plays through the input router.
 */
#include "host/devtools/Autoplay.h"

#include "host/common/autoplay/AutoplayDriver.h"

#include <memory>

namespace host {

namespace {
AutoplayDriver& slot() {
    static AutoplayDriver driver;
    return driver;
}
} // namespace

void setAutoplayDriver(AutoplayDriver driver) {
    slot() = std::move(driver);
}
const AutoplayDriver& autoplayDriver() {
    return slot();
}

// The shared_ptr lets copies of the returned function share one driver and its state from frame to
// frame.
host::AutoplayDriver autoplay::MakeAutoplayDriver(long seed) {
    auto driver = std::make_shared<autoplay::AutoplayDriver>(seed);
    return [driver](InputRouter& input, unsigned long) { driver->Frame(input); };
}

} // namespace host
