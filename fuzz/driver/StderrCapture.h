#pragma once
// What one input made the code print on standard error, so a harness can check that every notice is a
// line of its own. Sanitizer reports keep going to the real standard error, so no capture swallows one.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

// In every sanitizer's runtime; null without one.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

namespace fuzz {

// A copy of the standard error the program started with.
inline int RealStderr() {
    static const int fd = [] {
        const int copy = dup(2);
        if (__sanitizer_set_report_fd)
            __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(copy)));
        return copy;
    }();
    return fd;
}

inline std::string CaptureStderr(const std::function<void()>& run) {
    RealStderr();
    std::fflush(stderr);
    FILE* sink = std::tmpfile();
    if (!sink) {
        run();
        return {};
    }
    const int saved = dup(2);
    dup2(fileno(sink), 2);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    std::rewind(sink);
    for (int c; (c = std::fgetc(sink)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(sink);
    return text;
}

// Whether every line starts with one of `prefixes`: a notice that broke into several lines fails.
inline bool EveryLineStartsWith(const std::string& text, std::initializer_list<const char*> prefixes) {
    for (size_t at = 0; at < text.size();) {
        bool known = false;
        for (const char* prefix : prefixes)
            known = known || text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
        if (!known) return false;
        const size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return true;
}

// Writes to the real standard error, whatever is being captured.
inline void Say(const std::string& text) {
    const ssize_t written = write(RealStderr(), text.data(), text.size());
    (void)written; // nowhere left to report a failure
}

} // namespace fuzz
