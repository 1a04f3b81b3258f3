// Runs a harness's LLVMFuzzerTestOneInput over every corpus file as it is, then over a fixed number of
// seeded mutations of them, so a fuzz harness is also an ordinary, repeatable test.
//   fuzz_X [--mutations N] [--seed S] [--keep-failing DIR] corpus-file-or-dir...
// A crash stops the program (the sanitizers report it); before each input the driver writes it to
// `<program>-last-input` (in --keep-failing, else the working folder) so a failure can be replayed with
// `fuzz_X that-file`.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "fuzz/driver/Mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

struct Options {
    long mutations = 0;
    uint64_t seed = 1;
    fs::path keep = ".";
    std::vector<fs::path> corpus;
};

bool ParseNumber(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && out >= 0;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long value = 0;
        if (arg == "--mutations" && i + 1 < argc && ParseNumber(argv[i + 1], value)) {
            options.mutations = value;
            ++i;
        } else if (arg == "--seed" && i + 1 < argc && ParseNumber(argv[i + 1], value)) {
            options.seed = static_cast<uint64_t>(value);
            ++i;
        } else if (arg == "--keep-failing" && i + 1 < argc) {
            options.keep = argv[++i];
        } else if (arg.starts_with("--")) {
            std::cerr << "unknown option " << arg << "\n";
            return false;
        } else {
            options.corpus.emplace_back(arg);
        }
    }
    return true;
}

fuzz::Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return fuzz::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<fuzz::Bytes> LoadCorpus(const std::vector<fs::path>& entries) {
    std::vector<fs::path> files;
    for (const auto& entry : entries) {
        std::error_code error;
        if (fs::is_directory(entry, error)) {
            for (const auto& item : fs::recursive_directory_iterator(entry, error)) {
                if (item.is_regular_file()) {
                    files.push_back(item.path());
                }
            }
        } else if (fs::is_regular_file(entry, error)) {
            files.push_back(entry);
        } else {
            std::cerr << "corpus entry not found: " << entry << "\n";
        }
    }
    std::sort(files.begin(), files.end()); // the same order on every machine
    std::vector<fuzz::Bytes> corpus;
    for (const auto& file : files) {
        corpus.push_back(ReadFile(file));
    }
    return corpus;
}

void RunOne(const fuzz::Bytes& input, const fs::path& last) {
    {
        std::ofstream out(last, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    if (LLVMFuzzerInitialize) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    const auto corpus = LoadCorpus(options.corpus);
    // One file per harness, so harnesses running side by side keep their own.
    const fs::path last = options.keep / (fs::path(argv[0]).filename().string() + "-last-input");
    if (corpus.empty()) {
        std::cerr << "empty corpus\n";
        return 2;
    }
    for (const auto& input : corpus) {
        RunOne(input, last);
    }
    fuzz::Mutator mutator(options.seed);
    for (long i = 0; i < options.mutations; ++i) {
        const auto& base = corpus[mutator.Below(corpus.size())];
        const auto& other = corpus[mutator.Below(corpus.size())];
        RunOne(mutator.Mutate(base, other), last);
    }
    std::cout << corpus.size() << " corpus inputs and " << options.mutations << " mutations ran clean\n";
    return 0;
}
