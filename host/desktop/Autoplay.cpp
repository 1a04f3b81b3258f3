/*
 * Keeps one driver for the whole program, empty until one is set.
 */
#include "host/desktop/Autoplay.h"

namespace host {

namespace {
AutoplayDriver& slot() {
    // Built on first use, so it can be set even during static initialisation.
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

} // namespace host
