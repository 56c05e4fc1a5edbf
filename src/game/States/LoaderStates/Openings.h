// The pictures with which screens open. A loading screen has them prepared while it waits, so that the first
// frames of the screen that follows draw at the pace of the others.
#pragma once

namespace game {

// The main menu's cover, from the menu's atlases.
void prepareMenuOpening();
// The first frames of a level's HUD and controls, of the hero's clips, of the backgrounds that levels open
// on, of its signs and of its end pop-up: its largest pictures, and those of its first frame and of its end.
// No more, so that a level still fits on one page at 1920x1080. Survival's many backgrounds, of which it
// shows one at random, are left out.
void prepareLevelOpening(bool backgrounds);

}  // namespace game
