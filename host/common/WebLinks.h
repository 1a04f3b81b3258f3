#pragma once
// Which links the game may open: http and https only, whatever the host opens them with.
#include <string>

namespace host {

bool isWebUrl(const std::string& url);

} // namespace host
