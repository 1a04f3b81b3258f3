#pragma once
// Outside text in a message, so that it cannot write terminal escapes or break the line: every byte outside
// printable ASCII as \xNN.
#include <string>
#include <string_view>

namespace host {

std::string printable(std::string_view text);

} // namespace host
