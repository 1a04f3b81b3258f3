/*
 * Writes a number in groups of three digits, cut off where the buffer is full.
 */
#include "Common/GameManagerBase.h"

#include <cstdio>
#include <cstring>

void GameManagerBase::FormatScoreText(int value, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    std::memset(buffer, 0, size_t(size));
    char digits[16];
    const int count = std::snprintf(digits, sizeof(digits), "%d", value);
    const int signLength = digits[0] == '-' ? 1 : 0;
    int out = 0;
    for (int i = 0; i < count && out < size - 1; ++i) {
        const int fromRight = count - i; // digits left including this one
        // 1234567 gets dots with 6 and 3 digits left, giving 1.234.567; in -123 the sign test
        // prevents a dot after the minus.
        if (i > signLength && fromRight % 3 == 0) buffer[out++] = '.';
        // Checked again because the dot may have taken the last free place: 1234 in 5 bytes gives
        // 1.23 and the zero.
        if (out < size - 1) buffer[out++] = digits[i];
    }
}
