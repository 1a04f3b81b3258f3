// EVP_Digest over the SHA-1 in SQLite's source tree: its sha1() SQL function, registered on a private
// in-memory connection, hashes the bytes as a blob and answers in hexadecimal.
#include <openssl/evp.h>
#include <sqlite3.h>

#include <cstring>

extern "C" int sqlite3_sha_init(sqlite3* db, char** error, const sqlite3_api_routines* api);

struct evp_md_st {
    int size;
};

namespace {

constexpr int kSha1Size = 20;
const evp_md_st kSha1 = {kSha1Size};

// Opened on first use and kept: the hash runs on every save and load of the progress record.
sqlite3_stmt* sha1Statement() {
    static sqlite3_stmt* statement = [] {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_sha_init(db, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "SELECT sha1(?1)", -1, &stmt, nullptr) != SQLITE_OK)
            return static_cast<sqlite3_stmt*>(nullptr);
        return stmt;
    }();
    return statement;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool fromHex(const unsigned char* hex, int length, unsigned char* out) {
    if (!hex || length != 2 * kSha1Size) return false;
    for (int i = 0; i < kSha1Size; ++i) {
        const int high = hexDigit(char(hex[2 * i])), low = hexDigit(char(hex[2 * i + 1]));
        if (high < 0 || low < 0) return false;
        out[i] = (unsigned char)(high << 4 | low);
    }
    return true;
}

} // namespace

const EVP_MD* EVP_sha1() {
    return &kSha1;
}

int EVP_Digest(const void* data, size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type,
               ENGINE*) {
    sqlite3_stmt* stmt = sha1Statement();
    if (type != &kSha1 || !stmt || !md || count > size_t(1) << 30) return 0;
    // A zero-length blob still hashes as one (a null pointer would bind NULL).
    static const char empty = 0;
    sqlite3_bind_blob(stmt, 1, count ? data : &empty, int(count), SQLITE_STATIC);
    bool ok = sqlite3_step(stmt) == SQLITE_ROW &&
              fromHex(sqlite3_column_text(stmt, 0), sqlite3_column_bytes(stmt, 0), md);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (ok && size) *size = kSha1Size;
    return ok ? 1 : 0;
}
