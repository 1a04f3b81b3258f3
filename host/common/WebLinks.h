#pragma once
// Which links the game may open, whatever the host opens them with: http and https links with a host and
// only plain URL characters (no whitespace, control, quote or non-ASCII byte; every % with two hex digits).
#include <string>

namespace host {

bool isWebUrl(const std::string& url);

} // namespace host
