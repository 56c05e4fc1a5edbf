/*
 * Tints a weakened special cell and pays its drop.
 */
#include "game/GameElements/Clonocells/SpecialCell.h"

#include "game/States/GameState.h"

namespace game {

void SpecialCell::colorize() {
  // With bruises at 6 and 3 lives, 7 left changes nothing, 5 takes the first tint and 3 the last.
  const auto& [livesLeft, tint] = lives() <= special_.last.lives ? special_.last : special_.first;
  if (lives() <= livesLeft) look.wear(CellLook::Skin::plain, tint);
}

void SpecialCell::crearDrop() {
  if (!special_.powerUpChance) return gameState.createPowerUp(position(), powerUpToCreate);
  gameState.createItem(position(), *special_.powerUpChance, powerUpToCreate);
}

}  // namespace game
