#pragma once
// What the page fetches once the game's menu shows (webapp.js): the stage select's and the stages'
// pictures (the game music comes a track at a time, when the game asks for it: WebAudio). The page is told
// when the menu is up; the game's PLAY asks how much has come (the app method getDownloadedPercent ()I);
// the page calls gf_later_arrived once the files are in place.

namespace host::web {

void registerDownloadMethods();
// Starts the fetch (the page ignores all but the first call).
void menuShown();

} // namespace host::web
