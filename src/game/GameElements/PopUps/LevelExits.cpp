#include "game/GameElements/PopUps/LevelExits.h"

#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/States/GameState.h"
#include "game/States/LoaderStates/Loaders.h"

namespace game {

void restartLevel(const GameState& level) {
  if (level.world == World::Survival) {
    openScreen(ScreenId::SurvivalGameState, {.coop = level.cantPlayers > 1});
  } else {
    Main::startLevel(level.world, level.levelNum);
  }
}

bool hasLevelSelection(const GameState& level) {
  if (level.world == World::Electronic) return GameData::getInstance().levelSelectionUnlocked;
  return level.world != World::Survival;
}

void openLevelGrid(const GameState& level) {
  // An earlier win of this world's last level has left the next world on display.
  GameData::getInstance().worldToDisplay = numberOf(level.world);
  Main::open<LoaderUniverseState>(UniverseEntry{.goToWorldInstead = true, .selectedLevel = level.levelNum});
}

}  // namespace game
