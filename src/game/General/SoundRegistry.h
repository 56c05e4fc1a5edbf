// Every sound id of the game, with its file, its group and how it plays.
#pragma once

#include "game/Prelude.h"

namespace engine {
class AssetManager;
class SoundManager;
}  // namespace engine

namespace game {

// `assets` holds the audio folder. The sounds stay registered when it is emptied.
void addSounds(SoundManager& sounds, const AssetManager& assets);

}  // namespace game
