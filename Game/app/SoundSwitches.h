#pragma once
// The sounds and music switches, one code path for the options panel's buttons and the keys S and M:
// each flips its setting, which the manager keeps in the store and saves at once.

void ToggleSounds();
// Switched on while the pause menu is up, the game's music starts paused, as the menu left it.
void ToggleMusic();
// S and M, from the menus or a game (never while loading, before the saved settings are read), with the
// options buttons' tap; whether the key was one of them.
bool HandleSwitchKey(unsigned short key);
