#pragma once
// The part of libcrypto's digest interface the game uses, for the web build: EVP_Digest with EVP_sha1, the
// hash itself being SQLite's SHA-1 (ext/misc/sha1.c), built with the web's SQLite.
#include <cstddef>

#define EVP_MAX_MD_SIZE 64

struct evp_md_st;
typedef struct evp_md_st EVP_MD;
struct engine_st;
typedef struct engine_st ENGINE;

const EVP_MD* EVP_sha1();
// 1 with the digest in `md` (and its length in `size` when given), 0 on failure; `type` must be EVP_sha1().
int EVP_Digest(const void* data, size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type,
               ENGINE* impl);
