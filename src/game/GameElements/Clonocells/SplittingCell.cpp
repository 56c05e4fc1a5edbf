/*
 * Pays the drop of a splitting cell, with better odds for higher ranks.
 */
#include "game/GameElements/Clonocells/SplittingCell.h"

#include "game/States/GameState.h"

namespace game {
namespace {

double powerUpChanceOf(Rank rank) {
  if (rank == Rank::basic) return 0.24;
  // Any rank but basic and soldier gets 0.32.
  return rank == Rank::soldier ? 0.28 : 0.32;
}

}  // namespace

void SplittingCell::crearDrop() {
  gameState.createItem(position(), powerUpChanceOf(rank()), powerUpToCreate);
}

}  // namespace game
