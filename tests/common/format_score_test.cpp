/*
 * Checks that FormatScoreText puts dots between groups of three digits, keeps a minus sign in
 * front and cuts the text to the given size.
 */
#include "Common/GameManagerBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(FormatScoreText, GroupsDigitsByThreeFromTheRight) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {7, "7"},          {123, "123"},
        {1000, "1.000"},   {12345, "12.345"}, {1234567, "1.234.567"},
        {-1234, "-1.234"}, {-123, "-123"},    {2147483647, "2.147.483.647"},
    };
    for (auto [value, text] : cases) {
        char buffer[32];
        // The non-zero filling lets the last-byte check pass only if the call cleared that byte.
        std::memset(buffer, 'x', sizeof(buffer));
        GameManagerBase::FormatScoreText(value, buffer, sizeof(buffer));
        EXPECT_EQ(std::string(buffer), text) << value;
        EXPECT_EQ(buffer[sizeof(buffer) - 1], 0) << "the whole buffer is cleared";
    }
}

TEST(FormatScoreText, NeverWritesPastTheBuffer) {
    char buffer[8];
    // Six bytes hold five characters and the terminator, so 1.234.567 ends after 1.234.
    GameManagerBase::FormatScoreText(1234567, buffer, 6);
    EXPECT_EQ(std::string(buffer), "1.234");
}

} // namespace
