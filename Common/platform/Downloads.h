#pragma once
// What a host still fetches after launch (a browser fetches what only the stage select and a game show once
// the menu is up): how much of it is here, by the app class's getDownloadedPercent ()I. 100 on a host that
// has every file from the start.

int DownloadedPercent();
