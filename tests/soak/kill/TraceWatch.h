#pragma once
// The lines a running game has written to its trace so far, read as they come.
#include <cstdio>
#include <filesystem>
#include <string>

namespace soak {

class TraceWatch {
public:
    explicit TraceWatch(std::filesystem::path file) : path(std::move(file)) {}
    ~TraceWatch() {
        if (in) std::fclose(in);
    }
    TraceWatch(const TraceWatch&) = delete;
    TraceWatch& operator=(const TraceWatch&) = delete;

    // Whole lines so far.
    size_t Lines() {
        if (!in) in = std::fopen(path.c_str(), "rb"); // the game makes the file once it starts
        if (!in) return 0;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            for (size_t i = 0; i < n; ++i)
                lines += buffer[i] == '\n';
        std::clearerr(in); // more may come
        return lines;
    }

private:
    std::filesystem::path path;
    std::FILE* in = nullptr;
    size_t lines = 0;
};

} // namespace soak
