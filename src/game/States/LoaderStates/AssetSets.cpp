/*
 * Turns a screen or a world into the list of files that it needs, and hands such a list to the
 * asset manager. The paths are built from GameData at the time of the call, so appDir and the
 * chosen pyjama must be set before.
 */
#include "game/States/LoaderStates/AssetSets.h"

#include "game/General/GameData.h"
#include "game/General/SoundRegistry.h"

namespace game {
namespace {

std::filesystem::path atlas(std::string_view name, std::string_view folder = {}) {
  // An empty folder adds nothing to the path but a separator, so such a sheet lies directly in x2.
  return GameData::getInstance().appDir / "textures/x2" / folder /
         fmt::format("tobrino_spritesheet_{}.xml", name);
}

// The world whose second sheet a world needs. The gorilla of one world also turns up in another.
std::optional<World> secondSheetOf(World world) {
  using enum World;
  // Tetris borrows the sheet of another world, so it gets its own first sheet and DonkeyKong's
  // second.
  if (world == Tetris) return DonkeyKong;
  if (Utils::isInArray(std::array{Arkanoid, SnowBros, KunfuMaster, DonkeyKong, Survival}, world))
    return world;
  return std::nullopt;
}

std::filesystem::path track(std::string_view name) {
  return GameData::getInstance().appDir / "music" / fmt::format("{}.ogg", name);
}

}  // namespace

std::filesystem::path fontsFolder() { return GameData::getInstance().appDir / "fonts"; }

std::filesystem::path audioFolder() { return GameData::getInstance().appDir / "audio"; }

AssetSet menuSet() { return {track(MENU_TRACK), atlas("menu"), atlas("powerups"), atlas("pyjamas")}; }

AssetSet comicSet() { return {track(trackOf(World::Electronic)), atlas("slides")}; }

AssetSet gameSet(World world, int players) {
  AssetSet set{track(trackOf(world)),
               atlas("game"),
               atlas("game2"),
               atlas("game3"),
               atlas("tobrino", toText(GameData::getInstance().currentPyjama.get())),
               atlas(toText(world), WORLD_SHEETS)};
  // Most sets end without this: a world that has no second sheet yields nullopt, and no file is
  // asked for.
  if (const auto second = secondSheetOf(world))
    set.push_back(atlas(fmt::format("{}2", *second), WORLD_SHEETS));
  if (players > 1) set.push_back(atlas("dede"));
  return set;
}

void replaceQueuedAssets(const AssetSet& set) {
  AssetManager& assets = GameData::getInstance().assets;
  // Purging comes first, since afterwards it would take the new entries too. The files are just
  // queued here; reading them is left to loadQueue().
  assets.purge();
  for (const std::filesystem::path& path : set) assets.enqueue(path);
}

}  // namespace game
