// The ways out of a level that the pause and the result cards share.
#pragma once

namespace game {

class GameState;

// At once, without a loading screen.
void restartLevel(const GameState& level);

// False in Survival, and in the tutorial until it has been won.
bool hasLevelSelection(const GameState& level);
// Opens the grid of the level's own world or, for a world that has none, the carousel.
void openLevelGrid(const GameState& level);

}  // namespace game
