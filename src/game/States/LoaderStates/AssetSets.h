// Where the data files lie, and which of them each kind of screen needs.
#pragma once

#include <filesystem>
#include <vector>

#include "game/Words.h"

namespace game {

// Files and folders, in the order in which they are loaded.
using AssetSet = std::vector<std::filesystem::path>;

std::filesystem::path fontsFolder();
std::filesystem::path audioFolder();

AssetSet menuSet();
AssetSet comicSet();
// The actors, the hero in the current pyjama, and the sheets of a world or of Survival; with two players,
// the partner's sheet too.
AssetSet gameSet(World world, int players = 1);

// Empties GameData::assets and queues the set, so that one family of atlases is held at a time.
void replaceQueuedAssets(const AssetSet& set);

}  // namespace game
