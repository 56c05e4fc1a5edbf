/*
 * Sends finished loads on to their screen, and queues the pictures of a level before it starts.
 */
#include "game/States/LoaderStates/Loaders.h"

#include "engine/display/TextField.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"

namespace game {

void LoaderUniverseState::goToState() {
  const bool hasGrid = isArcade(Main::getWorldNameFromNumber(GameData::getInstance().worldToDisplay));
  // The level grid needs all three: with unlockWorld set, or a world that has no grid, the request
  // falls back to the carousel.
  if (entry_.goToWorldInstead && !entry_.unlockWorld && hasGrid) {
    openScreen(ScreenId::WorldState, {.selectedLevel = entry_.selectedLevel});
  } else {
    openScreen(ScreenId::UniverseState, {.animateWorldAnyway = entry_.animateWorldAnyway});
  }
}

void LoaderGameState::addThings() {
  LoaderState::addThings();
  if (worldToGo == World::Boss) tipTxt->text = Traduction::getTrad("loading_boss_mobile");
}

void LoaderGameState::prepareOpening() {
  // What is asked first is ready first, so the HUD and the hero come before what shows up during
  // play.
  prepareLevelOpening(worldToGo, levelToGo, true);
  prepareHudGlyphs(worldToGo, levelToGo, Main::cantPlayers);
  prepareWorldPictures(worldToGo);
  preparePlayPictures(worldToGo);
}

void LoaderGameState::goToState() { Main::startLevel(worldToGo, levelToGo); }

}  // namespace game
