#include "host/desktop/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string_view>
#include <strings.h>
#include <thread>

extern char** environ;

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

// For the message: a refused link may hold terminal escapes.
std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
            out += escaped;
        }
    }
    return out;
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

Spawner processSpawner() {
    return [](const std::vector<std::string>& args) {
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
        if (rc != 0) return false;
        // Reaped off the main thread: the handler may take its time to hand the link over.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return true;
    };
}

bool UrlOpener::open(const std::string& url) const {
    if (!isWebUrl(url)) {
        std::fprintf(stderr, "openURL: refused '%s': only plain http and https links open\n",
                     printable(url).c_str());
        return false;
    }
    if (!spawn({"xdg-open", url})) {
        std::fprintf(stderr, "openURL: cannot start xdg-open\n");
        return false;
    }
    return true;
}

} // namespace host
