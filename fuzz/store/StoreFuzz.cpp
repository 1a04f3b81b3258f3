// The store's file as the game finds it: the bytes become UserDefault.sqlite in a fresh data folder; the
// store opens it (checking it, moving it aside when it is bad), every value is read in every type, some
// are changed and flushed, and the store opened again must hold what was flushed.
#include "engine/storage/UserDefault.h"
#include "fuzz/driver/StderrCapture.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;

fs::path g_dir;

[[noreturn]] void Fail(const std::string& what) {
    fuzz::Say("store fuzz: " + what + "\n");
    std::abort();
}

void ReadEverything(const UserDefault& store) {
    size_t seen = 0;
    for (const auto& [key, value] : store.entries()) {
        store.getBoolForKey(key);
        store.getIntegerForKey(key, -1);
        if (store.getStringForKey(key) != value.text) Fail("a string read differs from its entry");
        ++seen;
    }
    if (seen != store.entries().size()) Fail("entries changed while read");
}

// Changes a few keys, and one more of the file's own under another type; returns that one (or "").
std::string Change(UserDefault& store) {
    std::string own;
    for (const auto& [key, value] : store.entries())
        if (key != "BestScore" && key != "MusicOn" && key != "ImpSC") {
            own = key;
            break;
        }
    if (!own.empty()) store.setStringForKey(own, "changed");
    store.setIntegerForKey("BestScore", 1234);
    store.setBoolForKey("MusicOn", false);
    store.setStringForKey("ImpSC", std::string(40, 'a'));
    return own;
}

void ExpectChanged(const UserDefault& store, const std::string& own) {
    if (store.getIntegerForKey("BestScore") != 1234 || store.getBoolForKey("MusicOn", true) ||
        store.getStringForKey("ImpSC") != std::string(40, 'a'))
        Fail("a flushed value is gone after reopening");
    if (!own.empty() && store.getStringForKey(own) != "changed") Fail("a flushed change is gone");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    g_dir = base / ("gf_fuzz_store_" + std::to_string(getpid()));
    std::atexit([] {
        UserDefault::destroyInstance();
        std::error_code ignored;
        fs::remove_all(g_dir, ignored);
    });
    return 0;
}

namespace {

void OpenChangeReopen(const uint8_t* data, size_t size) {
    fs::remove_all(g_dir);
    fs::create_directories(g_dir);
    const std::string file = (g_dir / "UserDefault.sqlite").string();
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    UserDefault::setStoreFile(file);
    UserDefault& store = UserDefault::instance();
    ReadEverything(store);
    const std::string own = Change(store);
    store.flush();
    const bool persistent = store.isPersistent();

    UserDefault::destroyInstance();
    UserDefault& again = UserDefault::instance();
    ReadEverything(again);
    if (persistent) ExpectChanged(again, own);
    again.setIntegerForKey("BestScore", 99);
    again.flush();
    UserDefault::destroyInstance();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string notices = fuzz::CaptureStderr([&] { OpenChangeReopen(data, size); });
    if (!fuzz::EveryLineStartsWith(notices, {"UserDefault: "}))
        Fail("a notice that is not one line:\n" + notices);
    return 0;
}
