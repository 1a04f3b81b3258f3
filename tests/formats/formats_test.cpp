// The schemas of docs/schemas against what the real program writes: a real trace and dump pass, and the
// same files with one thing added or taken away fail, the report naming the file, the line and the JSON
// pointer of what is wrong. A windowed run (SDL's off-screen video driver) brings the keys only windows
// have, a save edited by hand the one event no other run writes. And docs/ describes every event, field
// and key the schemas name, and no event they do not.
// Every scenario and soak run is held to the schemas as well (tests/support/FormatCheck.h).
#include "tests/support/FormatCheck.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using Folder = testsupport::TempFolder;

// The real program on the data folder `dir`/data, with its trace and dump in `dir`: NAME.jsonl, NAME.json.
testsupport::ProgramEnd RunGame(const fs::path& dir, std::vector<std::string> args,
                                const std::vector<std::string>& environment = {},
                                const std::string& name = "run") {
    std::vector<std::string> argv = {GF_GRAVEFIELD,
                                     "--seed",
                                     "7",
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--assets",
                                     GF_RESOURCE_DIR,
                                     "--trace",
                                     (dir / (name + ".jsonl")).string(),
                                     "--dump-state",
                                     (dir / (name + ".json")).string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return testsupport::RunProgram(argv, environment, (dir / (name + ".log")).string());
}

bool Succeeded(const testsupport::ProgramEnd& end) {
    return WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0;
}

// A game of stage 1 at wave 10, played by autoplay for long enough to score: the files the cases edit.
class RealFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new Folder;
        const auto end = RunGame(folder->path(), {"--headless", "--frames", "1500", "--autoplay",
                                                  "--start-stage", "1", "--start-wave", "10"});
        ranCleanly = Succeeded(end);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ranCleanly) << ReadText(Dir() / "run.log"); }
    static fs::path Dir() { return folder->path(); }
    static fs::path Trace() { return Dir() / "run.jsonl"; }
    static fs::path Dump() { return Dir() / "run.json"; }

    // The trace with the first `event` line changed; the line's number from 1, 0 when there is none.
    static int EditTrace(const std::string& event, const std::function<void(ordered_json&)>& edit,
                         const fs::path& to) {
        std::ifstream in(Trace());
        std::ofstream out(to);
        int number = 0, edited = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            ordered_json e = ordered_json::parse(line);
            if (!edited && e["event"] == event) {
                edit(e);
                edited = number;
            }
            out << e.dump() << "\n";
        }
        return edited;
    }
    // The dump changed and written as the program writes it; the line that holds `mark`, 0 when none does.
    static int EditDump(const std::function<void(ordered_json&)>& edit, const std::string& mark,
                        const fs::path& to) {
        ordered_json dump = ordered_json::parse(ReadText(Dump()));
        edit(dump);
        std::ofstream(to) << dump.dump(2) << "\n";
        std::istringstream text(dump.dump(2));
        int number = 0;
        for (std::string line; std::getline(text, line);) {
            ++number;
            if (line.find(mark) != std::string::npos) return number;
        }
        return 0;
    }

    static inline Folder* folder = nullptr;
    static inline bool ranCleanly = false;
};

TEST_F(RealFiles, PassAsTheProgramWroteThem) {
    EXPECT_EQ(testsupport::FormatProblems({{Trace()}, {Dump()}}), "");
}

TEST_F(RealFiles, WithAnEventOrFieldTheSchemaDoesNotNameFailAtIt) {
    const struct {
        const char* what;
        const char* event;
        std::function<void(ordered_json&)> edit;
        const char* pointer;
    } cases[] = {
        {"a made-up field", "spawn", [](ordered_json& e) { e["madeUp"] = 1; }, "/madeUp"},
        {"a made-up key in the schedule", "wave", [](ordered_json& e) { e["schedule"]["madeUp"] = 1; },
         "/schedule/madeUp"},
        {"a field taken away", "kill", [](ordered_json& e) { e.erase("points"); }, "/points"},
        {"a made-up event", "score", [](ordered_json& e) { e["event"] = "madeUp"; }, "/event"},
        {"a value the event does not have", "save", [](ordered_json& e) { e["reason"] = "madeUp"; },
         "/reason"},
    };
    for (const auto& c : cases) {
        const fs::path edited = Dir() / "edited.jsonl";
        const int line = EditTrace(c.event, c.edit, edited);
        ASSERT_GT(line, 0) << "the run wrote no " << c.event << " event";
        const std::string report = testsupport::FormatProblems({{edited}, {}});
        EXPECT_NE(report.find(edited.string() + ":" + std::to_string(line) + ": " + c.pointer + ":"),
                  std::string::npos)
            << c.what << ":\n"
            << report;
    }
}

TEST_F(RealFiles, WithAKeyTheSchemaDoesNotNameFailAtIt) {
    const struct {
        const char* what;
        std::function<void(ordered_json&)> edit;
        const char* mark; // on the line the report must give
        const char* pointer;
    } cases[] = {
        {"a made-up key", [](ordered_json& d) { d["play"]["madeUp"] = 1; }, "\"madeUp\"", "/play/madeUp"},
        {"a made-up section", [](ordered_json& d) { d["madeUp"] = ordered_json::object(); }, "\"madeUp\"",
         "/madeUp"},
        {"a made-up store key", [](ordered_json& d) { d["store"]["MadeUp"] = 1; }, "\"MadeUp\"",
         "/store/MadeUp"},
        {"a key in a pool's growth",
         [](ordered_json& d) { d["play"]["pools"]["Zombie"]["growth"][0]["madeUp"] = 1; }, "\"madeUp\"",
         "/play/pools/Zombie/growth/0/madeUp"},
        {"a key taken away", [](ordered_json& d) { d["menu"].erase("focus"); }, "\"menu\"", "/menu/focus"},
    };
    for (const auto& c : cases) {
        const fs::path edited = Dir() / "edited.json";
        const int line = EditDump(c.edit, c.mark, edited);
        ASSERT_GT(line, 0) << c.what;
        const std::string report = testsupport::FormatProblems({{}, {edited}});
        EXPECT_NE(report.find(edited.string() + ":" + std::to_string(line) + ": " + c.pointer + ":"),
                  std::string::npos)
            << c.what << ":\n"
            << report;
    }
}

// The window's section and its placement in the store come only from a window. Its run keeps to the
// formats like a headless one. The software renderer, as the README has it, keeps the GL driver's own
// memory out of the leak check.
TEST(WindowedRun, KeepsToTheFormatsWithTheWindowsKeys) {
    Folder folder;
    ASSERT_FALSE(folder.path().empty());
    const auto end =
        RunGame(folder.path(), {"--frames", "120", "--size", "800x600"},
                {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                 "LSAN_OPTIONS=suppressions=" GF_SOURCE_DIR "/scripts/lsan-third-party.supp"});
    ASSERT_TRUE(Succeeded(end)) << ReadText(folder.path() / "run.log");
    const json dump = json::parse(ReadText(folder.path() / "run.json"));
    EXPECT_TRUE(dump.contains("window"));
    EXPECT_TRUE(dump["store"].contains("WindowWidth"));
    EXPECT_EQ(testsupport::FormatProblems({{folder.path() / "run.jsonl"}, {folder.path() / "run.json"}}), "");
}

// A save edited by hand loses its guarded progress at the next start: the one run that writes the trace's
// "progressreset".
TEST(EditedSave, ItsResetKeepsToTheFormats) {
    Folder folder;
    ASSERT_FALSE(folder.path().empty());
    ASSERT_TRUE(Succeeded(RunGame(folder.path(), {"--headless", "--frames", "30", "--start-stage", "1"})));
    const fs::path store = folder.path() / "data" / "UserDefault.sqlite";
    const auto edit =
        testsupport::RunProgram({"/usr/bin/sqlite3", store.string(),
                                 "UPDATE user_default SET value = '99999' WHERE key = 'BestScore'"},
                                {}, (folder.path() / "sqlite3.log").string());
    ASSERT_TRUE(Succeeded(edit)) << ReadText(folder.path() / "sqlite3.log");
    ASSERT_TRUE(Succeeded(RunGame(folder.path(), {"--headless", "--frames", "30"}, {}, "edited")));
    EXPECT_NE(ReadText(folder.path() / "edited.jsonl").find("\"event\":\"progressreset\""),
              std::string::npos);
    EXPECT_EQ(
        testsupport::FormatProblems({{folder.path() / "edited.jsonl"}, {folder.path() / "edited.json"}}), "");
}

// ---- docs/ and the schemas name the same things

fs::path Docs() {
    return fs::path(GF_SOURCE_DIR) / "docs";
}

json Schema(const char* name) {
    return json::parse(ReadText(Docs() / "schemas" / name));
}

// The text of `doc` from the heading `### \`name\`` to the next heading of that level or above.
std::string Section(const std::string& doc, const std::string& name) {
    const std::string heading = "### `" + name + "`";
    const size_t start = doc.find(heading + "\n");
    if (start == std::string::npos) return "";
    const std::regex next("\n##+ ");
    std::smatch m;
    const std::string rest = doc.substr(start + heading.size());
    return std::regex_search(rest, m, next) ? rest.substr(0, size_t(m.position(0))) : rest;
}

bool Names(const std::string& text, const std::string& key) {
    return text.find("`" + key + "`") != std::string::npos;
}

TEST(Docs, DescribeEveryTraceEventAndItsFields) {
    const std::string doc = ReadText(Docs() / "trace.md");
    const json schedule = Schema("wave-schedule.schema.json");
    const json trace = Schema("trace-event.schema.json");
    std::set<std::string> events;
    for (const json& branch : trace["oneOf"]) {
        const std::string event = branch["properties"]["event"]["const"];
        events.insert(event);
        const std::string section = Section(doc, event);
        EXPECT_FALSE(section.empty()) << "trace.md has no heading ### `" << event << "`";
        for (const auto& [field, _] : branch["properties"].items()) {
            if (field == "frame" || field == "event") continue;
            EXPECT_TRUE(Names(section, field)) << "trace.md's " << event << " leaves out `" << field << "`";
        }
        if (event != "wave") continue;
        for (const auto& [key, _] : schedule["properties"].items())
            EXPECT_TRUE(Names(section, key)) << "trace.md's wave leaves out the schedule's `" << key << "`";
    }
    const std::regex heading("\n### `([^`]+)`");
    for (std::sregex_iterator it(doc.begin(), doc.end(), heading), end; it != end; ++it)
        EXPECT_TRUE(events.count((*it)[1])) << "trace.md describes an event the schema has not: " << (*it)[1];
}

// Every key under `schema`'s properties (through the object and array schemas below it), by its name.
void CollectKeys(const json& schema, std::set<std::string>& keys) {
    if (!schema.is_object()) return;
    for (const char* nested : {"properties", "$defs"})
        if (schema.contains(nested))
            for (const auto& [key, sub] : schema[nested].items()) {
                if (std::string(nested) == "properties") keys.insert(key);
                CollectKeys(sub, keys);
            }
    if (schema.contains("items")) CollectKeys(schema["items"], keys);
}

TEST(Docs, DescribeEveryKeyOfTheStateDumpAndTheStore) {
    const json dump = Schema("state-dump.schema.json");
    const std::string dumpDoc = ReadText(Docs() / "state-dump.md");
    const std::string storeDoc = ReadText(Docs() / "store.md");
    std::set<std::string> keys, storeKeys;
    CollectKeys(dump["properties"]["store"], storeKeys);
    json rest = dump;
    rest["properties"].erase("store");
    CollectKeys(rest, keys);
    for (const std::string& key : keys)
        EXPECT_TRUE(Names(dumpDoc, key)) << "state-dump.md leaves out `" << key << "`";
    for (const std::string& key : storeKeys)
        EXPECT_TRUE(Names(storeDoc, key)) << "store.md leaves out `" << key << "`";
    // A family of keys by what its names start with: ^GameServices\.Score\.[A-Za-z0-9_]+$ as
    // `GameServices.Score.`.
    for (const auto& [pattern, _] : dump["properties"]["store"]["patternProperties"].items()) {
        std::string prefix = std::regex_replace(pattern.substr(1), std::regex("\\\\\\."), ".");
        prefix = prefix.substr(0, prefix.find('['));
        EXPECT_NE(storeDoc.find("`" + prefix), std::string::npos)
            << "store.md leaves out the keys " << pattern;
    }
}

} // namespace
