// What the game asks of the page around it, and what the page asks of the game.
//
// The page (web/page.js) puts on `Module`, before main() runs:
//   tobrinoData.want(names) -> ticket   fetches files into the file system; `names` has one path a line,
//                                       below the site's root ("/data_mobile/audio"): a file, an atlas's
//                                       .xml (which brings its .pack) or a folder (every file below it)
//   tobrinoData.progress(ticket)        from 0 to 1 by size; 1 once every file is in place or lost
//   tobrinoOpenLink(url)                opens an outside link in a new tab, without a hold on the game
//   tobrinoDriveAnswer(json)            the answer to the oldest driver command not yet answered
// and the files of the start-up and of the main menu are in /data_mobile when main() runs. The page keeps
// the canvas's width and height at its size in device pixels, wakes the sound and asks for full screen
// and for storage that persists on the first touch.
//
// The game exports tobrino_drive(line): one driver command, answered through tobrinoDriveAnswer in the
// order the commands came. The game itself keeps the saved data in IndexedDB, keeps an entry in the
// history so that the browser's back is the back key, and listens for the page being hidden.
#pragma once

#include <functional>
#include <string>

#include "platform/ScreenSize.h"

namespace platform::page {

// The folder that the page fills with the game's files.
inline constexpr const char* DATA_FOLDER = "/data_mobile";
// The folder of the saved data, kept in IndexedDB.
inline constexpr const char* SAVES_FOLDER = "/saves";

// The device's language, as the browser has it: "pt-BR".
std::string language();
// CSS pixels, in which the browser measures, to device pixels.
double pixelRatio();
// Whether the screen takes fingers, as a phone's or a tablet's does.
bool hasTouchScreen();
// The screen, in CSS pixels.
ScreenSize screenPoints();
// The canvas as the page has sized it: in device pixels, and as it is laid out in CSS pixels.
ScreenSize canvasPixels();
ScreenSize canvasPoints();

// Asks the page for data files and folders, and how much of them has come.
int want(const std::string& names);
double progress(int ticket);

void openLink(const std::string& address);
// Goes back to the page before the game, or starts the game again when there is none, as an app that
// ends leaves the player where they were.
void leave();

// A history entry of the game's own is kept on top, so that the browser's back gesture or button comes
// back to the game as a back key rather than leaving it. The presses since the last call.
void keepHistoryEntry();
int takeBackPresses();

// Calls `changed(hidden)` when the page is hidden or shown again: the app goes to the background when
// the player switches tabs or apps, or closes the tab.
void onVisibilityChange(std::function<void(bool hidden)> changed);

// Mounts the saved data's folder and reads it back from IndexedDB, then calls `loaded`. The folder stays
// in memory, empty, where the browser keeps no IndexedDB.
void loadSaves(std::function<void()> loaded);
// Copies the folder to IndexedDB. A copy asked for while one is under way follows it.
void storeSaves();

}  // namespace platform::page
