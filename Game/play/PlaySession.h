#pragma once
// Where the play layer stands: its play state, the menu or tutorial over the game, the stage, and the touch
// it is to swallow.

enum EPlayState {
    PLAY_STATE_NONE = 0,
    PLAY_STATE_PLAYING = 1,
    PLAY_STATE_GAME_OVER = 2,
};

// The in-game menus.
enum EMenu {
    MENU_NONE = -1,
    MENU_PAUSE = 0,
};

struct PlaySession {
    EPlayState playState = PLAY_STATE_NONE;
    EMenu menu = MENU_NONE;
    float time = 0; // clamped frame times, paused or not
    int currentStage = 0;
    bool newGame = false; // a brand-new game: the player waits under the tutorial
    bool gameInProgress = false;
    bool ignoreNextTouch = false;
    bool showingTutorial = false;
    bool showingGrenadeTutorial = false;
    float tutorialDelay = 0;
    // Left for the menus (the game-over tap, QUIT) in this frame: the menus take over at its end, and until
    // then the game stands still.
    bool leftForMenus = false;
};
