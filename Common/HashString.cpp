/*
 * Joins the text and the salt, hashes the result and writes the digest as hex into the shared
 * buffer.
 */
#include "Common/HashString.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstring>

namespace {
char hashedString[1024];
}

const char* HashString(const char* text, const char* salt) {
    char buffer[1024];
    std::snprintf(buffer, sizeof(buffer), "%s%s", text, salt);

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Zeroed before hashing, so a failed digest returns an empty string, not the previous result.
    std::memset(hashedString, 0, sizeof(hashedString));
    if (!EVP_Digest(buffer, std::strlen(buffer), digest, &length, EVP_sha1(), nullptr)) return hashedString;
    for (unsigned int i = 0; i < length; ++i)
        std::snprintf(hashedString + 2 * i, 3, "%02x", digest[i]);
    return hashedString;
}
