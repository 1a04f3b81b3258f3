#pragma once
// --autoplay: a driver that plays through touches only, as a person would (host/common/autoplay). It is
// called once per frame, before the frame runs, with the router every input goes through.
#include <functional>

namespace host {

class InputRouter;

using AutoplayDriver = std::function<void(InputRouter& input, unsigned long frame)>;

void setAutoplayDriver(AutoplayDriver driver);
const AutoplayDriver& autoplayDriver();

namespace autoplay {
// For setAutoplayDriver; `seed` is the launch seed, so --seed fixes the taps too.
host::AutoplayDriver MakeAutoplayDriver(long seed);
} // namespace autoplay

} // namespace host
