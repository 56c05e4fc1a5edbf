/*
 * Brings up data, fonts, sounds and atlases in one blocking go, then opens a screen or a level.
 * Everything passes through startUp, which does its work once, and loadNow, which replaces the
 * queue with one set and loads it.
 */
#include "game/States/QuickStart.h"

#include "game/General/GameData.h"
#include "game/General/SoundRegistry.h"
#include "game/Main.h"
#include "game/States/LoaderStates/AssetSets.h"
#include "game/States/StartUp.h"

namespace game::QuickStart {
namespace {

void loadNow(const AssetSet& set) {
  startUp();
  replaceQueuedAssets(set);
  GameData::getInstance().assets.loadQueueNow();
  takeMusic(Main::getInstance().sound, GameData::getInstance().assets);
}

}  // namespace

void startUp() {
  // Makes repeated calls harmless, so every entry point can begin with this one.
  if (StartUp::finished()) return;
  GameData& data = GameData::getInstance();
  StartUp::startDataAndServices();
  data.fontsManager.enqueue(fontsFolder());
  // The fonts must be loaded before registerFonts can use them.
  data.fontsManager.loadQueueNow();
  StartUp::registerFonts();
  replaceQueuedAssets({audioFolder()});
  data.assets.loadQueueNow();
  StartUp::finish();
}

void open(ScreenId id, const ScreenArgs& args) {
  // filesOf is worked out before loadNow runs, and a game set depends on the saved data, so the
  // start-up cannot be left to loadNow.
  startUp();
  loadNow(filesOf(id, args));
  openScreen(id, args);
}

void startLevel(World world, int level) {
  loadLevelAssets(world);
  Main::startLevel(world, level);
}

void loadMenuAssets() { loadNow(menuSet()); }

void loadLevelAssets(World world, int players) {
  // The saved data tells which pyjama to load.
  startUp();
  loadNow(gameSet(world, players));
}

AssetSet startUpFiles() { return {fontsFolder(), audioFolder()}; }

AssetSet filesOf(ScreenId id, const ScreenArgs& args) {
  if (id == ScreenId::SlideState) return comicSet();
  // Survival loads for two players in coop; the screens not named here share the menu set.
  return id == ScreenId::SurvivalGameState ? gameSet(World::Survival, args.coop ? 2 : 1) : menuSet();
}

AssetSet filesOfLevel(World world) { return gameSet(world); }

}  // namespace game::QuickStart
