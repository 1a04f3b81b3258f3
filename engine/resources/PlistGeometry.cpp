/*
 * Parses brace-and-comma geometry strings into points and rectangles. Both public functions share
 * one scanner and compare its count with the number they need, leaving out untouched on failure.
 */
#include "engine/resources/PlistGeometry.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {
// Reads the numbers of a brace expression, checking that braces nest and commas separate numbers.
int readNumbers(std::string_view text, float* out, int maxCount) {
    // strtof needs a terminated string, which a string_view doesn't promise.
    const std::string s(text);
    const char* p = s.c_str();
    int depth = 0, count = 0;
    // True at the start, after a comma and after an opening brace. It rejects "{1,,2}", "{1 2}"
    // and "{}".
    bool expectNumber = true;
    while (*p) {
        const char c = *p;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
        } else if (c == '{') {
            if (!expectNumber) return -1;
            ++depth;
            ++p;
        } else if (c == '}') {
            if (expectNumber || --depth < 0) return -1;
            ++p;
        } else if (c == ',') {
            if (expectNumber) return -1;
            expectNumber = true;
            ++p;
        } else {
            if (!expectNumber || depth == 0 || count == maxCount) return -1;
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            // strtof also accepts inf and nan, which are refused here.
            if (end == p || !std::isfinite(v)) return -1;
            out[count++] = v;
            expectNumber = false;
            p = end;
        }
    }
    // Unclosed braces, a trailing comma and empty text all end as -1.
    return depth == 0 && !expectNumber ? count : -1;
}
} // namespace

bool parsePlistPoint(std::string_view text, Vec2& out) {
    float v[2];
    if (readNumbers(text, v, 2) != 2) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

bool parsePlistRect(std::string_view text, Rect& out) {
    float v[4];
    if (readNumbers(text, v, 4) != 4) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

} // namespace engine
