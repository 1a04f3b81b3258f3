/*
 * Escapes text byte by byte, so a two-byte UTF-8 letter comes out as two escapes, such as
 * \xC3\xA9.
 */
#include "host/devtools/Printable.h"

#include <cstdio>

namespace host {

std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += c;
        } else {
            char escaped[8];
            // Without the unsigned char step a negative char would widen to FFFFFFC3 and overrun
            // the two digits.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
            out += escaped;
        }
    }
    return out;
}

} // namespace host
