#include "host/common/WebLinks.h"

#include <string_view>
#include <strings.h>

namespace host {

namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What a link may hold unescaped, less the quote: no whitespace, control, quote or non-ASCII byte reaches
// xdg-open, which is itself a shell script.
bool isLinkCharacter(char c) {
    constexpr std::string_view kMarks = "-._~:/?#[]@!$&()*+,;=%";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kMarks.find(c) != std::string_view::npos;
}

bool hasOnlyLinkCharacters(std::string_view url) {
    for (size_t i = 0; i < url.size(); ++i) {
        if (!isLinkCharacter(url[i])) return false;
        if (url[i] == '%' && (i + 2 >= url.size() || !isHexDigit(url[i + 1]) || !isHexDigit(url[i + 2])))
            return false;
    }
    return true;
}

} // namespace

bool isWebUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const size_t n = std::char_traits<char>::length(scheme);
        // A host must follow: "http:///etc" names no site.
        if (url.size() > n && strncasecmp(url.c_str(), scheme, n) == 0 && url[n] != '/')
            return hasOnlyLinkCharacters(url);
    }
    return false;
}

} // namespace host
