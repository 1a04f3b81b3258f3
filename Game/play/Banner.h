#pragma once
// The centre banner: it grows in, shakes, then fades out while it grows on. Its kind says what it announces,
// so nothing after it has to read its text.

enum EMessageState {
    MESSAGE_STATE_GROW = 0,
    MESSAGE_STATE_FADE = 1,
    MESSAGE_STATE_SHAKE = 2,
    MESSAGE_STATE_IDLE = 3,
};

enum EBannerKind {
    BANNER_PLAIN = 0,
    BANNER_WAVE = 1,          // the start of a wave: its milestone bonus follows it
    BANNER_NEW_HIGHSCORE = 2, // may come again once a wave banner replaces it early
};

struct Banner {
    char text[32] = {};
    float value = 0; // kept with the banner; it does not change the animation
    EBannerKind kind = BANNER_PLAIN;
    EMessageState state = MESSAGE_STATE_GROW;
    float scale = 0;
    float alpha = 0;
    float rotation = 0;
    float shakeTime = 0;
    float shakeInterval = 0;
};
