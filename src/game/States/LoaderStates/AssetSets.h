// Where the data files lie, and which of them each kind of screen needs.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/Words.h"

namespace game {

// Files and folders, in the order in which they are loaded.
using AssetSet = std::vector<std::filesystem::path>;

// The folder of the sheets that belong to one world or two.
inline constexpr std::string_view WORLD_SHEETS = "world_specific";

std::filesystem::path fontsFolder();
std::filesystem::path audioFolder();

// Each set brings the music of the screens that it serves, first: it is read in the same step as the
// first atlas.
AssetSet menuSet();
AssetSet comicSet();
// The music of a world or of Survival, the actors, the hero in the current pyjama and the world's sheets;
// with two players, the partner's sheet too.
AssetSet gameSet(World world, int players = 1);

// Empties GameData::assets and queues the set, so that one family of atlases is held at a time.
void replaceQueuedAssets(const AssetSet& set);

}  // namespace game
