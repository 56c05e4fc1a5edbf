// Every sound id of the game, with its file, its group and how it plays.
#pragma once

#include "game/Prelude.h"
#include "game/Words.h"

namespace engine {
class AssetManager;
class SoundManager;
}  // namespace engine

namespace game {

// `assets` holds the audio folder. The sounds stay registered when it is emptied. The music ids get the
// tracks that `assets` holds too, and the others none until takeMusic() gives them theirs.
void addSounds(SoundManager& sounds, const AssetManager& assets);

// The file of the track that the menus play, and of the one that a world's levels play (the tutorial's for
// Electronic and the comic, Survival's for Survival).
inline constexpr std::string_view MENU_TRACK = "music_menu";
std::string_view trackOf(World world);

// The effects that a level of `world` plays: as it opens and as it ends, with much else on the screen, first;
// then those of any level's play; then its world's own, named after it. Its loading screen gets them ready in
// that order, as far as the device has room for them (see SoundManager::prepareSounds).
void prepareLevelSounds(SoundManager& sounds, World world);
// The menus get none ready: what a level's loading screen asked for and has not played is let go as any
// other effect.
void forgetLevelSounds(SoundManager& sounds);

// After a loading screen has loaded its files: each music id gets the track that they hold, and lets go of
// any other unless it is playing, so that a long session keeps the music of the screens at hand only. A
// track that did not come leaves its ids silent.
void takeMusic(SoundManager& sounds, const AssetManager& assets);

}  // namespace game
