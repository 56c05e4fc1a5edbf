// The pictures with which screens open. A loading screen has them prepared while it waits, so that the first
// frames of the screen that follows draw at the pace of the others. What is asked first is ready first, and
// what lies beyond the first page of the frame cache is left to be decoded as it is drawn. Where frames are
// decoded on no thread of their own, as in a page, the loading screen's wait leaves time between its frames
// for all of them too: a large picture asked once play has begun took more than the time a frame leaves.
#pragma once

#include "game/Words.h"

namespace game {

// The main menu's cover, from the menu's atlases, and where the screen that opens is `onCover`, the targets
// of its backdrop's copies. The effects that a level got ready and did not play are let go (see
// forgetLevelSounds).
void prepareMenuOpening(bool onCover);
// The first frames of a level's HUD and controls, of the hero's clips, of the backgrounds that levels open
// on, of its signs and chat and of its end pop-up, with the sign of an upgrade within reach, and where level
// `level` of `world` is a world's last, of its banners, or unlocks something, of the celebration before the
// pop-up: its largest pictures, and those of its first frame and of its end. Survival (level 0) leaves its
// many backgrounds to prepareSurvivalBackgrounds(). The frame cache's next page is made too, which a level's
// clips fill as it plays, and the effects of a level of `world` are got ready (see prepareLevelSounds).
void prepareLevelOpening(World world, int level, bool backgrounds);
// The glyphs of the HUD of level `level` of `world` for `players` at the window's scale (see
// HUD::glyphsAhead), rasterised while the loading screen waits.
void prepareHudGlyphs(World world, int level, int players);
// The first frames of the pictures and clips of a world's own sheets: the large ones first, such as its
// giants, which would each cost a frame several milliseconds when they first came on, and then the others.
void prepareWorldPictures(World world);
// Those among which Survival's background jumps, a dozen milliseconds each to decode.
void prepareSurvivalBackgrounds();
// The first frames of what comes on as a level of `world` plays: the cells, the shots, the flashes of the
// guns and the parts of the bosses that first show at a later frame, at that frame, and their effects, what
// falls, what is said, the combo's count, the freeze's glitch, a boss's life bar and the notice of a new
// achievement.
void preparePlayPictures(World world);

}  // namespace game
