/*
 * Checks that HashString joins text and salt, hashes them with SHA-1 and returns the hex digest in
 * a buffer that the next call reuses.
 */
#include "Common/HashString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HashString, Sha1OfTextFollowedBySaltInLowercaseHex) {
    struct Case {
        const char* text;
        const char* salt;
        const char* digest;
    };
    // The three "abc" rows split the same letters differently and share one digest, so only the
    // joined text matters.
    const Case cases[] = {
        {"", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"a", "bc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy ", "dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(HashString(c.text, c.salt)), c.digest) << c.text << "|" << c.salt;
}

TEST(HashString, NextCallOverwritesTheResult) {
    const char* first = HashString("abc", "");
    // Copied before the next call, as first will then point at the new digest.
    const std::string kept = first;
    const char* second = HashString("abd", "");
    EXPECT_EQ(first, second);
    EXPECT_NE(kept, std::string(second));
}

} // namespace
