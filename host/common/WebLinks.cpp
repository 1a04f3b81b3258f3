#include "host/common/WebLinks.h"

#include <strings.h>

namespace host {

bool isWebUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const size_t n = std::char_traits<char>::length(scheme);
        if (url.size() > n && strncasecmp(url.c_str(), scheme, n) == 0) return true;
    }
    return false;
}

} // namespace host
