// The best games as the platform side lists them: outside input, so anything malformed gives fewer games,
// never a crash, and what is left comes best first, ten at most.
#include "Common/platform/BestGames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one game as JSON with fixed wave, stage and date. The id goes in unescaped, and extra
// lands just before the closing brace, so it has to bring its own leading comma.
std::string Game(const std::string& id, int score, const std::string& extra = "") {
    return R"({"id": ")" + id + R"(", "score": )" + std::to_string(score) +
           R"(, "wave": 3, "stage": 1, "date": "2027-01-02")" + extra + "}";
}

// Keeps the order in which Parse returns the games, so comparing the result checks order as well
// as content.
std::vector<std::string> Ids(const std::string& json) {
    std::vector<std::string> ids;
    for (const BestGame& game : best_games::Parse(json))
        ids.push_back(game.id);
    return ids;
}

TEST(BestGames, AWellFormedGameKeepsEveryField) {
    const std::vector<BestGame> games = best_games::Parse("[" + Game("x1", 4200) + "]");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].id, "x1");
    EXPECT_EQ(games[0].score, 4200);
    EXPECT_EQ(games[0].wave, 3);
    EXPECT_EQ(games[0].stage, 1);
    EXPECT_EQ(games[0].date, "2027-01-02");
}

TEST(BestGames, MalformedListsAndGamesAreLeftOut) {
    const std::string good = Game("ok", 10);
    struct Case {
        std::string json;
        std::vector<std::string> ids;
    };
    // A bad entry costs only itself: the good game beside a number, a null or an object without
    // fields stays. Text that breaks off costs the whole list, as in the last row, where the
    // second game ends inside its "score" key and the good one before it is lost too.
    const Case cases[] = {
        {"", {}},
        {"not json", {}},
        {"{\"id\": \"a\"}", {}},
        {"[" + good + ", 5, null, \"text\", []]", {"ok"}},
        {"[" + good + ", {\"id\": \"nofields\"}]", {"ok"}},
        {R"([{"id": "", "score": 1, "wave": 1, "stage": 0, "date": "d"}])", {}},
        {R"([{"id": 7, "score": 1, "wave": 1, "stage": 0, "date": "d"}])", {}},
        {R"([{"id": "f", "score": 1.5, "wave": 1, "stage": 0, "date": "d"}])", {}},
        {R"([{"id": "n", "score": -3, "wave": 1, "stage": 0, "date": "d"}])", {}},
        {R"([{"id": "big", "score": 99999999999, "wave": 1, "stage": 0, "date": "d"}])", {}},
        {R"([{"id": "s", "score": 1, "wave": 1, "stage": 0, "date": 20270102}])", {}},
        {"[" + good + ", " + Game("cut", 5).substr(0, 20), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(c.json), c.ids) << c.json;
}

// As 7 and 13 share no factor, (i * 7) % 13 runs through 0 to 12 once each in mixed order: g0
// scores 0, g1 700, g2 100. No two games tie, so the order expected is the only one possible.
TEST(BestGames, TheTenBestComeBestFirst) {
    std::string json = "[";
    for (int i = 0; i < 13; ++i)
        json += (i ? ", " : "") + Game("g" + std::to_string(i), (i * 7) % 13 * 100);
    json += "]";
    const std::vector<BestGame> games = best_games::Parse(json);
    ASSERT_EQ(games.size(), size_t(best_games::kMaxGames));
    // Counts down from 1200 in steps of 100; with ten games kept the last is 300, and 200, 100 and
    // 0 fall away.
    for (size_t i = 0; i < games.size(); ++i)
        EXPECT_EQ(games[i].score, (12 - int(i)) * 100) << i;
}

} // namespace
